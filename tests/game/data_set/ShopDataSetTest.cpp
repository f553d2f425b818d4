/*
 * Checks which shop entries are listed, pop up, can still be bought or wait as gifts, what a
 * purchase pays, and how ad-free time, the fortune wheel and roulette weights are reckoned.
 * Catalogue tests go through loadCatalogue, which joins a fixed set of products with the entries
 * and purchase counters of the case, and then question InAppDataSet or its records. Missions,
 * passes and ad removal live in other data sets that these answers depend on, so a test sets them
 * as well.
 */
#include <string_view>

#include "base/Containers.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data/shop/PurchaseBonus.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "support/Records.h"
#include "support/Testing.h"
#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"

namespace {

/// Product 1 is a package with an ad-free period, 2 is cash, 3 a contents pass, 4 a gift and 5 an ad's gift.
void loadCatalogue(std::string_view entries, std::string_view counters = "") {
  // Product 6 is a gift that pays its own reward without an item row. The first-purchase days are
  // out of order on purpose, so the code cannot rely on the last row being the greatest.
  Json set = Json::parse(R"({
    "shop_in_app_product_model": [{"id": 1, "product_type": "Package"},
      {"id": 2, "product_type": "Cash", "reward_type": "Cash", "reward_value": 300},
      {"id": 3, "product_type": "Pass", "reward_type": "PassContents", "reward_id": 1}, {"id": 4, "product_type": "Free"},
      {"id": 5, "product_type": "Ad"}, {"id": 6, "product_type": "Free", "reward_type": "Cash", "reward_value": 20}],
    "shop_in_app_product_item_model": [{"product_id": 1, "reward_type": "AdvRemovePeriod"}],
    "shop_first_purchase_model": [{"day": 3}, {"day": 1}]})");
  // In timed JSON, @n stands for a time n seconds from the tests' present, so @-9 is nine seconds
  // ago.
  set.set("shop_in_app_model", timedJson(fmt::format("[{}]", entries)));
  // Tests load several catalogues in a row. The reset comes first, so that entries and counters of
  // the last one do not reach into the next.
  InAppDataSet::reset();
  InAppDataSet::InitModel(Json::object({{"in_app_data_set", set}}));
  InAppDataSet::updateInappUserList(timedJson(fmt::format("[{}]", counters)));
}

TEST(InAppCatalogue, WhatIsListedAndWhatMayPopUp) {
  // Five pulls are on record, so a goal of 5 is reached and one of 6 is missed by one.
  MissionDataSet::SetPlayerMissionCount(Json::parse(R"([{"objective": "GachaCount", "total_count": 5}])"));
  struct Case {
    const char *entry, *counter;
    bool isListed, popsUp;
  };
  // A missed goal hides an entry even if its counter says is_view, but not if it belongs to a
  // group. A fixed window is open at its start and shut at its end. An entry with limit_time needs
  // a window in the player's counter: without one it is hidden, with one it shows until its single
  // purchase is used up. The weekly entry shows that the two answers are separate, as it may pop
  // up without being listed.
  const Case cases[] = {{R"("objective": "GachaCount", "objective_value": 5)", "", true, true},
                        {R"("objective": "GachaCount", "objective_value": 6)", R"({"is_view": 1})", false, false},
                        {R"("objective": "GachaCount", "objective_value": 6, "group_id": 3)", "", true, true},
                        {R"("refresh_type": "LimitedWeekly")", "", false, true},
                        {R"("refresh_type": "Limited", "start_at": @0, "end_at": @1)", "", true, true},
                        {R"("refresh_type": "Limited", "start_at": @-9, "end_at": @0)", "", false, false},
                        {R"("refresh_type": "Limited", "limit_time": 24)", "", false, false},
                        {R"("refresh_type": "Limited", "limit_time": 24, "buy_count": 1)",
                         R"({"start_at": @-9, "end_at": @9})", true, true},
                        {R"("refresh_type": "Limited", "limit_time": 24, "buy_count": 1)",
                         R"({"start_at": @-9, "end_at": @9, "buy_count": 1})", false, false}};
  for (const auto& [fields, counter, isListed, popsUp] : cases) {
    loadCatalogue(
        fmt::format(
            R"({{"product_id": 1, "is_banner": 1, "view_objective": "GachaCount", "view_objective_value": 5, {}}})",
            fields),
        counter);
    // Neither the entry nor its counter names an id, so both are read as 0 and belong together.
    EXPECT_EQ(InAppDataSet::GetInAppModel(0)->isView(), isListed) << fields << counter;
    EXPECT_EQ(InAppDataSet::GetInAppModel(0)->isInducePopup(), popsUp) << fields << counter;
  }

  loadCatalogue(R"({"id": 1, "product_id": 1}, {"id": 2, "product_id": 2}, {"id": 3, "product_id": 3})");
  AdvContentsDataSet::SetPlayerAdv(Json::parse(R"({"adv_removed": 1})"));
  // Once ads are removed, the package with the ad-free period is no longer listed, while the cash
  // entry stays.
  EXPECT_THAT(mapped(InAppDataSet::GetAllInAppModelList(), [](const auto& entry) { return entry->isView(); }),
              testing::ElementsAre(false, true, false));
}

TEST(InAppCatalogue, GroupsFollowTheOrder) {
  loadCatalogue(
      R"({"id": 1, "group_id": 3, "order": 30}, {"id": 2, "group_id": 3, "order": 10}, {"id": 3, "order": 15}, {"id": 4, "group_id": 3, "order": 20})");
  // By order, group 3 runs 2, 4, 1 (10, 20, 30), so entry 4 is second, counted from 1. Entry 3 has
  // order 15, between two members, but is not in the group and must not shift the places.
  const auto middle = InAppDataSet::GetInAppModel(4);
  EXPECT_EQ(middle->getGroupIdx(), 2);
  EXPECT_EQ(middle->getGroupPrevShopModel()->id, 2);
  EXPECT_EQ(middle->getGroupNextModel()->id, 1);
  EXPECT_FALSE(middle->getGroupFirstShopModel()->getGroupPrevShopModel());
  const auto loner = InAppDataSet::GetInAppModel(3);
  EXPECT_FALSE(loner->getGroupNextModel());
  // An entry without a group has no next one and is its own last.
  EXPECT_EQ(loner->getGroupLastShopModel(), loner);
}

// An entry that a screen still holds keeps what it found on first use, across a new catalogue whose records find
// their own.
TEST(InAppCatalogue, AHeldEntryKeepsTheProductAndPlaceThatItFoundFirst) {
  loadCatalogue(R"({"id": 1, "product_id": 1, "group_id": 3, "order": 10},
                   {"id": 2, "product_id": 1, "group_id": 3, "order": 20})");
  const auto held = InAppDataSet::GetInAppModel(2);
  // These reads are the first use that fixes the product, the items and the place. Without them,
  // the held entry would look them up only after the second load and find the new catalogue's.
  const auto product = held->shopInAppProductModel();
  const auto items = product->itemModelList();
  EXPECT_EQ(held->getGroupIdx(), 2);
  EXPECT_EQ(held->getGroupPrevShopModel()->id, 1);

  // Entry 2 now comes first in its group, so a held record that looked again would give place 1
  // and no previous entry, as the fresh one does.
  loadCatalogue(R"({"id": 2, "product_id": 1, "group_id": 3, "order": 5},
                   {"id": 3, "product_id": 1, "group_id": 3, "order": 30})");
  EXPECT_EQ(held->shopInAppProductModel(), product);
  EXPECT_EQ(product->itemModelList(), items);
  EXPECT_EQ(held->getGroupIdx(), 2);
  EXPECT_EQ(held->getGroupPrevShopModel()->id, 1);
  const auto fresh = InAppDataSet::GetInAppModel(2);
  // The new catalogue makes its own product record, even for the same product id.
  EXPECT_NE(fresh->shopInAppProductModel(), product);
  EXPECT_EQ(fresh->getGroupIdx(), 1);
  EXPECT_FALSE(fresh->getGroupPrevShopModel());
}

TEST(InAppCatalogue, WhatCanStillBeBought) {
  loadCatalogue(
      R"({"id": 1, "product_id": 1}, {"id": 2, "product_id": 1, "buy_count": 1},
                   {"id": 3, "tab_type": "Chain", "group_id": 1},
                   {"id": 4, "tab_type": "Chain", "group_id": 2, "buy_count": 1},
                   {"id": 5, "tab_type": "Chain", "group_id": 2, "buy_count": 1}, {"id": 6, "product_id": 3})",
      R"({"shop_inapp_id": 1, "buy_count": 9}, {"shop_inapp_id": 2, "buy_count": 1}, {"shop_inapp_id": 4, "buy_count": 1})");
  // Product 3 sells contents pass 1, which the player now owns in gold, so entry 6 has nothing
  // left to sell.
  PassDataSet::SetPlayerPassContents(Json::parse(R"({"pass_id": 1, "is_gold": true})"));
  EXPECT_THAT(mapped(InAppDataSet::GetAllInAppModelList(),
                     [](const auto& entry) { return InAppDataSet::IsRemainBuyCount(*entry); }),
              testing::ElementsAre(true, false, false, true, true, false));
}

TEST(InAppCatalogue, AGiftWaitsUntilItsFirstClaim) {
  struct Case {
    const char *entry, *counter;
    bool isSpecialGift, isPackageGift;
  };
  // A gift needs a free product in the special shop; an ad's gift there does not count, while in
  // the package shop it does. A counter at 0 is the same as no counter, and one claim ends the
  // offer.
  const Case cases[] = {
      {R"("shop_type": "Special", "product_id": 4)", "", true, false},
      {R"("shop_type": "Special", "product_id": 4)", R"({"shop_inapp_id": 1, "buy_count": 1})", false, false},
      {R"("shop_type": "Special", "product_id": 5)", "", false, false},
      {R"("shop_type": "Package", "product_id": 5)", R"({"shop_inapp_id": 1, "buy_count": 0})", false, true},
      {R"("shop_type": "Package", "product_id": 1)", "", false, false},
  };
  for (const auto& [entry, counter, isSpecialGift, isPackageGift] : cases) {
    loadCatalogue(fmt::format(R"({{"id": 1, {}}})", entry), counter);
    EXPECT_EQ(InAppDataSet::isSpecialFreeAvailable(), isSpecialGift) << entry << counter;
    EXPECT_EQ(InAppDataSet::isPackageFreeAvailable(), isPackageGift) << entry << counter;
  }

  // One claimable row is enough, even behind one that is already claimed.
  InAppDataSet::SetPlayerShopRepeatPurchaseMission(
      Json::parse(R"([{"id": 1, "idx": 1, "state": "Clear"}, {"id": 2, "idx": 1, "state": "CanClear"}])"));
  EXPECT_TRUE(InAppDataSet::CanGetRepeatPurchaseReward());
  InAppDataSet::SetPlayerShopRepeatPurchaseMission(Json());
  EXPECT_FALSE(InAppDataSet::CanGetRepeatPurchaseReward()) << "an absent list empties the rows";
}

// A first purchase of diamonds pays double, in one amount; a gift of diamonds, which has no items, its own reward.
TEST(InAppCatalogue, APurchaseListsWhatItPays) {
  using Target = ResultItem::Target;
  // Entry 8 is in no catalogue here; its number only picks the counter that tells how often it was
  // bought.
  const auto listed = [](int product) {
    return mapped(InAppDataSet::GetInAppProductModel(product)->getRewardItemList(8),
                  [](const auto& item) { return std::pair(item->target, item->amount); });
  };
  // The counter is read as it stands after the purchase: 1 means that this was the first and pays
  // 2 x 300 = 600, while 0 and 2 pay the plain 300.
  for (const auto& [bought, amount] : {std::pair(0, 300), {1, 600}, {2, 300}}) {
    loadCatalogue("", fmt::format(R"({{"shop_inapp_id": 8, "buy_count": {}}})", bought));
    EXPECT_THAT(listed(2), testing::ElementsAre(std::pair(Target::Cash, int64_t{amount}))) << bought;
  }
  EXPECT_THAT(listed(6), testing::ElementsAre(std::pair(Target::Cash, int64_t{20})));
  // The package pays through its item row, which names no amount, hence the 0.
  EXPECT_THAT(listed(1), testing::ElementsAre(std::pair(Target::AdvRemovePeriod, int64_t{0})));
}

TEST(InAppCatalogue, TheFirstPurchaseBonusCountsGameDays) {
  loadCatalogue("");
  // The tests start three hours into a game day.
  EXPECT_EQ(recordOf<PlayerShopFirstPurchase>(R"({"first_purchase_at": @-10000})")->CanGetDay(), 1);
  // Three hours are 10800 seconds. A purchase 10000 seconds ago was on the same game day and
  // counts as day 1; 11000 seconds ago was the day before, so this is day 2 although less than a
  // full day has passed.
  EXPECT_EQ(recordOf<PlayerShopFirstPurchase>(R"({"first_purchase_at": @-11000})")->CanGetDay(), 2);
  // More than ten days have gone by, but the day stops at 3, the greatest in the table.
  EXPECT_EQ(recordOf<PlayerShopFirstPurchase>(R"({"first_purchase_at": @-900000})")->CanGetDay(), 3);
  // On day 1 with reward_day 1, today's reward has been taken already.
  EXPECT_FALSE(recordOf<PlayerShopFirstPurchase>(R"({"is_purchase": true, "first_purchase_at": @0, "reward_day": 1})")
                   ->CanGetReward());
}

TEST(AdvContentsDataSet, TheWheelResetsOnceADayHoweverOftenTheTablesLoad) {
  // The row with id 1 holds the rules in use and is listed second, so taking the first row would
  // miss its count of 2.
  const auto table =
      Json::parse(R"({"adv_contents": {"const_model": [{"id": 2}, {"id": 1, "fortune_wheel_adv_count": 2}]}})");
  const auto wheel = timedJson(R"({"adv_count": 1, "refresh_at": @60, "adv_refresh_at": @30})");
  AdvContentsDataSet::InitModel(table);
  AdvContentsDataSet::SetPlayerFortuneWheel(wheel);
  EXPECT_TRUE(AdvContentsDataSet::FortuneWheelAdvRefreshTimer().is_tick());

  // Loading the tables again stops the running timer; it must not add a second handler for the
  // daily event.
  AdvContentsDataSet::InitModel(table);
  EXPECT_FALSE(AdvContentsDataSet::FortuneWheelAdvRefreshTimer().is_tick());
  MM::pub(MM::Key::DailyTimerComplete);
  // Sets refresh_at back to @60 after the first event, so only the next event counts in the
  // checks.
  AdvContentsDataSet::SetPlayerFortuneWheel(wheel);
  MM::pub(MM::Key::DailyTimerComplete);
  EXPECT_EQ(AdvContentsDataSet::playerFortuneWheel()->GetRemainAdvCount(), 2);
  // 60 + 86400 = 86460, a single day added. A handler registered by each of the two loads would
  // have added two.
  EXPECT_EQ(TimeControl::getRemainTime(AdvContentsDataSet::playerFortuneWheel()->refresh_at), 86460);
}

TEST(AdvContentsDataSet, AdFreePeriodsAddUpOnTheServersClock) {
  // Moves the server's time 5000 seconds away from the tests' start, so a period reckoned from any
  // other clock would miss the result by far.
  TimeControl::setServerTime(TestStartTime + 5000);
  AdvContentsDataSet::SetPlayerAdv(Json::object());
  const auto period = recordOf<AdvRemovePeriodModel>(R"({"duration": 100})");
  AdvContentsDataSet::CalcRemoveAdv(*period, 2);
  // The second purchase starts where the first ends: 2 x 100 + 100 = 300 seconds. Counted from the
  // present it would leave only 100.
  AdvContentsDataSet::CalcRemoveAdv(*period, 1);
  EXPECT_EQ(TimeControl::getRemainTime(AdvContentsDataSet::playerAdv()->adv_remove_finish_at), 300);
  EXPECT_TRUE(AdvContentsDataSet::playerAdv()->isAdvRemoved());
}

}  // namespace

namespace {

TEST(ShopDataSet, RouletteWeightsAddUpWithoutOverflowing) {
  ShopDataSet::InitModel(Json::parse(R"({"shop_data_set": {"mileage_roulette_model": [
      {"id": 1, "weight": 2147483647}, {"id": 1, "weight": 21}, {"id": 2, "weight": 5}, {"id": 2, "weight": 7}]}})"));
  // 2147483647 is the most that a signed 32-bit number holds, so adding 21 would wrap to a
  // negative total; the sum stops at that bound instead.
  EXPECT_EQ(ShopDataSet::GetMileageRouletteTotalWeight(1), 2147483647);
  EXPECT_EQ(ShopDataSet::GetMileageRouletteTotalWeight(2), 12);
  // A roulette without rows weighs 0, so whoever draws by this total has to expect it.
  EXPECT_EQ(ShopDataSet::GetMileageRouletteTotalWeight(3), 0);
}

}  // namespace
