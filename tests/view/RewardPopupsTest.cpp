/*
 * Drives the reward, pick-box, rate and payment popups of a running game and checks what they
 * show, hand back and send. The fixture starts one driver per test; a test opens a popup through
 * it, taps nodes by path, then reads texts, player data or the network's record. Ids and counts
 * that popups hand to their callbacks gather in one list, in the order of the taps. Several tests
 * write to models or player data first, and those writes have to come before the popup is shown.
 * Whatever problems the driver gathered fail the test at its end.
 */
#include "base/Containers.h"
#include "base/Text.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Display.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/hero/HeroView.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/HolidayEventDataSet.h"
#include "game/data_set/PickItemDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RandomItemDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Common.h"
#include "game/screens/MultiPay.h"
#include "game/screens/RewardList.h"
#include "game/screens/Rewards.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/familiar/SlotFamiliarResult.h"
#include "view/reward/RateRows.h"
#include "view/reward/SoulListSlot.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using UI::Type;
using Target = ResultItem::Target;
using ShopType = ShopTokenModel::ShopTokenType;

namespace {

struct RewardPopups : testing::Test {
  RewardPopups() { driver.start(); }
  // Runs after the test body and before the members are destroyed, so the driver can still be
  // asked. A problem that it gathered fails a test whose own expectations all held.
  ~RewardPopups() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // Hides the popups that an earlier step left before it opens the new one, so a test can call
  // this in a loop without the last round's popup lying over the next. The short wait lets some
  // frames pass before anything is read or tapped.
  void show(Type type, Param param) {
    UIManager::HideAllPopup();
    UIManager::show(type, std::move(param));
    driver.wait(0.05);
  }

  // Waits before it asks, so that a close or an opening started by the last tap has had its
  // frames. Asked at once, the answer could still be the state from before that tap.
  bool isOpen(Type type) {
    driver.wait(0.05);
    return UIManager::isActive(type);
  }

  // Opens the box of id 1 and appends the id that is handed back. A test that picks several times
  // finds the ids in that order, and has to clear the list if it wants a later pick alone.
  void pick(Target box) {
    show(Type::ResultItemSelect,
         PopupResultItemSelectScreen::MakeParam(box, 1, [this](int id) { chosen.push_back(id); }));
  }

  // The box is used twice: it selects which rate popup opens and goes into the param which that
  // popup reads. Both must come from the same value, or a popup would be given a box of another
  // kind.
  void showRates(Target box, int id) {
    show(PopupResultItemRateScreen::typeFor(box), PopupResultItemRateScreen::MakeParam(box, id));
  }

  drive::Driver driver{{.veteran = true}};
  // What the popups' callbacks were given. googletest makes a new fixture for each test, so the
  // list starts empty and an empty list at the end proves that no callback ran.
  std::vector<int> chosen;
};

// The return's landing opens on its magicite with sparks flying out, and keeps the magicite in sight: while they fly,
// the middle of the reward looks about as it does once they have gone, the frame's spring and fade aside.
TEST_F(RewardPopups, TheSparksOfTheLandingLeaveItsRewardInSight) {
  driver.open(Type::ReturnResult);
  // Taken once, because the flying and the settled picture can be compared only at the same
  // places.
  const auto middle = widget("ReturnResult/slotResultRewardBtn").bounds().center();
  std::vector<engine::Vec2> points;
  // Gives four points, 15 units left, above, right and below the middle: for a middle of (100,
  // 200) they are (85, 200), (100, 185), (115, 200) and (100, 215).
  for (const float offset : {-15.f, 15.f}) {
    points.push_back({middle.x + offset, middle.y});
    points.push_back({middle.x, middle.y + offset});
  }
  const auto brightness = [](engine::Color color) { return color.r + color.g + color.b; };
  std::vector<std::vector<float>> frames;
  // Samples before it waits, so the first entry is the picture at the opening itself. Steps of
  // 1/60 over 0.3 seconds make about eighteen entries.
  for (double time = 0; time < 0.3; time += 1.0 / 60) {
    frames.push_back(mapped(points, [&](engine::Vec2 point) { return brightness(ui::Display::pixelAt(point)); }));
    driver.wait(1.0 / 60);
  }
  // The reference is read a second after the last sample. Read sooner, it could still hold sparks
  // itself and hide the difference that is looked for.
  driver.wait(1);
  const auto settled = mapped(points, [&](engine::Vec2 point) { return brightness(ui::Display::pixelAt(point)); });
  // Starts at zero and keeps the largest rise above the settled brightness. A frame darker than
  // the settled one, as during a fade in, gives a negative difference and cannot fail the test.
  float most = 0;
  for (const auto& frame : frames)
    for (size_t index = 0; index < points.size(); ++index) most = std::max(most, frame[index] - settled[index]);
  // The bound holds for the three channels summed: where the settled sum is 1.2, a frame of 1.6
  // differs by 0.4 and passes, while 1.8 differs by 0.6 and fails.
  EXPECT_LT(most, 0.5f) << "a spark over the reward";
}

/// The text `name` of each shown item in a box.
std::vector<std::string> textsIn(std::string_view box, std::string_view name) {
  // Hidden children are dropped first, since a list may keep spare rows whose texts would
  // otherwise be counted. The order of the children is kept, and the ordered comparisons of the
  // callers rely on that.
  return mapped(filtered(widget(box).children(), &ui::Node::isShown),
                [&](const ui::Node& item) { return ui::Text(item.child(name)).get(); });
}

}  // namespace

TEST_F(RewardPopups, RewardsAppearLastFirstAndCannotBeClosedUntilAllAreThere) {
  // Builds one cash reward per amount. The amounts differ, so their texts alone tell in which
  // order the popup laid the rewards out.
  const auto rewards = [](std::vector<int> amounts) {
    return mapped(amounts, [](int amount) { return ResultItemUtil::MakeResultItem(Target::Cash, 0, amount); });
  };
  int closes = 0;
  show(Type::RewardList, PopupRewardListScreen::MakeParam(rewards({1, 2, 3}), {}, [&] { ++closes; }));
  // Pressed while the rewards are still arriving, so it must be refused. The two checks after it
  // go together: the popup is still open, and fewer than three amounts are there yet, which shows
  // that the press really came early.
  driver.back();
  EXPECT_TRUE(isOpen(Type::RewardList));
  EXPECT_LT(textsIn("RewardList/scroll", "amountText").size(), 3u);

  driver.wait(1);
  EXPECT_THAT(textsIn("RewardList/scroll", "amountText"), ElementsAre("3", "2", "1"));
  driver.back();
  EXPECT_FALSE(isOpen(Type::RewardList));
  // One and not two: the back press that was refused above must not have run the close callback
  // either.
  EXPECT_EQ(closes, 1);

  // The shortest lists: a single reward, and none at all. The empty list must still open a popup
  // that can be closed by its button, and it shows no amount.
  for (const auto& [amounts, shown] : {std::pair{std::vector{7}, std::vector<std::string>{"7"}}, {{}, {}}}) {
    show(Type::RewardList, PopupRewardListScreen::MakeParam(rewards(amounts)));
    driver.wait(1);
    EXPECT_EQ(textsIn("RewardList/scroll", "amountText"), shown);
    driver.tap("RewardList/closeBtn");
  }
}

TEST_F(RewardPopups, AFamiliarArrivesNewOrAsSoulsAndItsMagiciteInShortForm) {
  // Builds a familiar's reward with the same soul count whether it is new or not, so that the flag
  // alone decides between the mark for a new one and the souls.
  const auto familiar = [](bool isNew) {
    auto item = ResultItemUtil::MakeResultItem(Target::Familiar, 0, 1);
    item->familiarView = makeRef<FamiliarView>();
    item->familiarView->familiar_idx = FamiliarDataSet::getModel(1, 4)->idx;
    item->familiarView->is_new = isNew;
    item->familiarView->familiar_soul = 1200;
    return item;
  };
  show(Type::RewardList, PopupRewardListScreen::MakeParam(RefList<ResultItem>{familiar(true), familiar(false)}));
  driver.wait(1);
  const auto slots = filtered(widget("RewardList/scroll").children(), &ui::Node::isShown);
  // An assertion and not an expectation, because the lines below index both slots and would read
  // past the end of a shorter list.
  ASSERT_EQ(slots.size(), 2u);
  // The last reward comes first.
  EXPECT_FALSE(slots[0].child("newObj").isShown());
  EXPECT_EQ(ui::Text(slots[0].child("soulAmountText")).get(), "1,200");
  EXPECT_TRUE(slots[1].child("newObj").isShown());
  EXPECT_FALSE(slots[1].child("soulObj").isShown());

  // Other lists show familiar magicite in the same slot.
  const auto node = UIManager::overlayNode().instantiate("familiar/SlotFamiliarResult");
  // The slot is made on its own here, outside any list, so the test has to make the two calls
  // itself: OnCreate once, then OnActivate for each reward that it shows.
  auto& slot = node.view<SlotFamiliarResult>();
  slot.OnCreate();
  // A familiar's frame is that of its tier: the plain one up to the first tier, then one a tier.
  for (const auto [grade, look] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 1}, std::pair{4, 3}}) {
    const auto item = familiar(false);
    item->familiarView->familiar_idx = FamiliarDataSet::getModel(1, grade)->idx;
    slot.OnActivate(SlotFamiliarResult::MakeParam(item, item->familiarView));
    // The look is the grade less one and never below zero: grades 0 and 1 give 0, grade 2 gives 1
    // and grade 4 gives 3.
    EXPECT_EQ(node.number("look"), look) << "grade " << grade;
  }
  // The same slot is used again after it showed familiars, now with no familiar view. So the
  // details must be hidden anew, and 1,500,000 is written as 1.5M.
  slot.OnActivate(SlotFamiliarResult::MakeParam(
      ResultItemUtil::MakeResultItem(Target::FamiliarMagicite, 0, BBNumber(1'500'000)), {}));
  EXPECT_FALSE(node.child("details").isShown());
  EXPECT_EQ(ui::Text(node.child("amountText")).get(), "1.5M");
}

// Only a knight new to the crew is welcomed aboard; the souls of one already aboard have a title of their own.
TEST_F(RewardPopups, AKnightIsWelcomedAboardOnlyWhenHeIsNew) {
  // The view says whether the knight is new, and the souls go with it: none for a new one, ten for
  // one already owned.
  const auto knight = [](int heroId, bool isNew) {
    auto item = ResultItemUtil::MakeResultItem(Target::Hero, heroId, 1);
    item->heroView = makeRef<HeroView>();
    item->heroView->hero_id = heroId;
    item->heroView->grade = 1;
    item->heroView->is_new = isNew;
    item->heroView->stone = isNew ? 0 : 10;
    return item;
  };
  struct Case {
    RefList<ResultItem> knights;
    const char* title;
  };
  // The second case mixes an owned and a new knight: one new knight in the list is enough for the
  // welcome, even when he is not the first.
  const Case cases[] = {{{knight(1001, false)}, "REWARD.HERO_SOULS_TITLE"},
                        {{knight(1001, false), knight(1002, true)}, "REWARD.HERO_TITLE"}};
  for (const auto& [knights, title] : cases) {
    show(Type::RewardListHero, PopupRewardListHeroScreen::MakeParam(knights));
    EXPECT_EQ(widget("RewardListHero").string("titleKey"), title) << knights.size() << " knights";
  }
}

TEST_F(RewardPopups, EachKindOfPickBoxHandsBackItsOwnKindOfId) {
  // Loads pick tables of known content in which each box has id 1, so the one helper can open them
  // all. The hero box lists 1001, 5 and 1048 in that order, yet its first slot is expected to be
  // 1048: the popup does not simply keep the table's order.
  PickItemDataSet::InitModel(Json::parse(R"({"pick_item": {
    "hero": [{"id": 1, "hero_id": 1001}, {"id": 1, "hero_id": 5}, {"id": 1, "hero_id": 1048}],
    "equip": [{"id": 1, "pick_id": 77, "equipment_id": 10021, "tier": 1, "rarity": "Rare"}],
    "equip_condition": [{"id": 1, "tier": 1, "rarity": "Epic", "is_armor_active": true}],
    "soul": [{"id": 1, "hero_id": 1003, "soul_count": 10}],
    "familiar_soul": [{"id": 1, "familiar_id": 2, "soul_count": 10}],
    "hero_condition": [], 
    "soul_condition": [{"id": 1, "soul_count": 10, "is_fire": false, "is_water": false, "is_earth": false, "is_wind": true,
      "is_grade1": false, "is_grade2": false, "is_grade3": true}]}})"));
  // Each round takes the first slot and confirms it. The popup must have closed by itself before
  // the next kind is opened, which the check at the end of the round proves.
  for (const Target box : {Target::PickHero, Target::PickEquipment, Target::PickEquipmentCondition, Target::PickSoul,
                           Target::PickFamiliarSoul, Target::PickSoulCondition}) {
    pick(box);
    driver.tap("ResultItemSelect/scroll/0");
    driver.tap("ResultItemSelect/selectBtn");
    EXPECT_FALSE(isOpen(Type::ResultItemSelect));
  }
  // One id per box in the loop's order. The fixed equipment box gives its pick_id 77 and not the
  // equipment_id 10021 of the same row; the soul boxes give the hero's or familiar's id, such as
  // 1003 and 2.
  EXPECT_THAT(chosen, ElementsAre(1048, 77, 10012, 1003, 2, 1044));

  // The popup for equipment alone hands back the piece's model, of a fixed box too.
  chosen.clear();
  // The same box and row as before through another popup type: here the row's equipment_id 10021
  // comes back in place of its pick_id 77. Code that receives the id must know which popup it came
  // from.
  show(Type::ResultItemEquipSelect,
       PopupResultItemSelectScreen::MakeParam(Target::PickEquipment, 1, [this](int id) { chosen.push_back(id); }));
  driver.tap("ResultItemEquipSelect/scroll/0");
  driver.tap("ResultItemEquipSelect/selectBtn");
  EXPECT_THAT(chosen, ElementsAre(10021));
}

TEST_F(RewardPopups, NarrowingAPickListClearsTheMarkAndReopeningClearsTheFilters) {
  pick(Target::PickHeroCondition);
  driver.tap("ResultItemSelect/scroll/0");
  // Changing the filter drops the mark set one line above. The select button then has nothing to
  // hand back, so the popup stays open.
  driver.tap("ResultItemSelect/uiFilter/Water");
  driver.tap("ResultItemSelect/selectBtn");
  EXPECT_TRUE(isOpen(Type::ResultItemSelect));
  driver.tap("ResultItemSelect/isNoneHaveToggle");
  EXPECT_EQ(widget("ResultItemSelect/scroll").number("count"), 0);
  driver.back();

  pick(Target::PickHeroCondition);
  // Counts the whole list again: neither the element filter nor the toggle that had emptied the
  // list outlives the closing.
  EXPECT_EQ(widget("ResultItemSelect/scroll").number("count"), 20);
  // Neither the tap on select without a mark nor leaving by the back key may count as a choice.
  EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(RewardPopups, RatesAreSharesOfTheWeightsAndNoWeightGivesNoRows) {
  const auto resources = RandomItemDataSet::GetResourceModel(1);
  const auto heroes = RandomItemDataSet::GetHeroConditionModel(1);
  const auto pieces = RandomItemDataSet::GetRandomEquipConditionModel(1);
  // The weights add up to 32, so the shares are 1/32 = 3.125%, 15/32 = 46.875% and 16/32 = 50%.
  // They show rounding to two places and that a whole number is written without decimals.
  std::tie(resources[0]->weight, resources[1]->weight, resources[2]->weight) = std::tuple(1, 15, 16);
  // std::exchange sets the third grade's weight to zero and returns the old one, which is taken
  // off the total in the same step. The total has to stay the sum of the grades, or the two shares
  // left would not add up to 100%.
  heroes->totalGradeWeight -= std::exchange(heroes->gradeWeightDic[3], 0);
  // Without accessories two sections are left at 50% each. The section of weight zero must vanish
  // and not stand there with 0%.
  pieces->accessory_weight = 0;
  pieces->tierWeights = {1, 5, 1, 0, 0};

  showRates(Target::RandomResource, 1);
  EXPECT_THAT(textsIn("ResultItemRateEnum/scroll", "rateText"),
              testing::UnorderedElementsAre("3.13%", "46.88%", "50%"));
  showRates(Target::RandomHeroCondition, 1);
  EXPECT_THAT(textsIn("ResultItemRateHero/sections", "probText"), ElementsAre("36.84%", "63.16%"));
  showRates(Target::RandomEquipmentCondition, 1);
  EXPECT_THAT(textsIn("ResultItemRateEquip/sections", "probText"), ElementsAre("50%", "50%"));
  EXPECT_THAT(textOf("ResultItemRateEquip/rows/nameText"), HasSubstr("Trusty"));
  showRates(Target::RandomFamiliarCondition, 1);
  // Seven equal rows: 1/7 is 14.2857%, written as 14.29% in each.
  EXPECT_EQ(textsIn("ResultItemRateFamiliar/rows", "rateText"), std::vector<std::string>(7, "14.29%"));

  // With the weights at zero there is no total to divide by, and the popups must answer with no
  // rows. The accessory weight is still zero from above, so clearing the other two empties the
  // equipment box.
  for (const auto& row : resources) row->weight = 0;
  heroes->totalGradeWeight = heroes->gradeWeightDic[1] = heroes->gradeWeightDic[2] = 0;
  pieces->weapon_weight = pieces->armor_weight = 0;
  showRates(Target::RandomResource, 1);
  EXPECT_THAT(textsIn("ResultItemRateEnum/scroll", "rateText"), IsEmpty());
  for (const Target box : {Target::RandomHeroCondition, Target::RandomEquipmentCondition}) {
    showRates(box, 1);
    EXPECT_THAT(textsIn(enumName(PopupResultItemRateScreen::typeFor(box)) + "/sections", "probText"), IsEmpty());
  }
}

TEST_F(RewardPopups, ARateListMakesItsRowsAsTheyComeNearSightAndReachesAsFarAsWhenAllAreMade) {
  showRates(Target::RandomEquipmentCondition, 1);
  const ui::ScrollView scroll = widget("ResultItemRateEquip/scroll");
  const ui::Node lastRows = widget("ResultItemRateEquip/sections/3/rows");
  // Counts afresh at each call, because the rows are added while the list scrolls. The section's
  // own rowCount is the full number, whether or not the rows exist yet.
  const auto made = [&] { return countOf(lastRows.children()); };
  const int rows = widget("ResultItemRateEquip/sections/3").view<RateSection>().rowCount();
  ASSERT_GT(rows, 20) << "the fixture is a box long enough to scroll";
  EXPECT_LT(made(), rows / 2) << "the rows below the fold wait";
  // Taken while most rows are missing. The scroll range must already hold room for them, or the
  // list would grow under the player's finger as rows are made.
  const float reach = scroll.maxOffset();

  scroll.setProgress(1);
  driver.wait(0.05);
  EXPECT_EQ(made(), rows);
  EXPECT_FLOAT_EQ(scroll.maxOffset(), reach) << "the room kept for the rows was theirs";
  const auto last = lastRows.children().back().bounds();
  const auto sight = scroll.bounds();
  // The end of the last row may differ from the lower edge of the view by up to one unit, which
  // leaves room for rounding in the layout.
  EXPECT_NEAR(last.y + last.height, sight.y + sight.height, 1) << "the last row ends the list";
}

TEST_F(RewardPopups, TheTokenSliderIsBoundByLimitAndBalanceAndNeverOrdersNothing) {
  const auto row = ShopDataSet::GetTokenModel(ShopType::Friend, 1);
  // Sets the balance before the popup opens and returns the count text, which reads as the chosen
  // number over the most that can be bought.
  const auto offerWith = [&](int points) {
    PlayerDataSet::playerResource()->friend_point = points;
    show(Type::MultiPayItem, PopupMultiPayItemScreen::MakeTokenParam(ShopType::Friend, 1));
    return textOf("MultiPayItem/countText");
  };
  // Every count starts at one, so that a single tap of Buy never spends the most.
  EXPECT_EQ(offerWith(1600), "1/5");
  // Without a refresh limit the balance alone bounds the count: 1600 points allow 16, so one costs
  // 100, and 99 points allow none. Before this line the limit of 5 was the lower bound.
  row->refreshType = ShopTokenModel::RefreshType::Always;
  EXPECT_EQ(offerWith(1600), "1/16");
  EXPECT_EQ(offerWith(99), "1/0");
  // With a most of zero the count still reads one. The button must then send no order at all.
  driver.tap("MultiPayItem/buyBtn");
  EXPECT_THAT(driver.network().sentTo("shop/buy_token"), IsEmpty());

  const int tickets = PlayerDataSet::playerResource()->gacha_ticket;
  // 300 points pay for three; the maximum less one is two, so two more tickets prove that the
  // chosen count is delivered and not the most or a single one.
  offerWith(300);
  driver.tap("MultiPayItem/maxBtn");
  driver.tap("MultiPayItem/minusBtn");
  driver.tap("MultiPayItem/buyBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(PlayerDataSet::playerResource()->gacha_ticket, tickets + 2);
}

TEST_F(RewardPopups, EveryEventShopMakesItsOwnRequest) {
  // One object with the balance fields of several events, given to each data set in turn, so that
  // a lack of funds cannot stop any of the purchases.
  const auto rich =
      Json::object({{"holiday_event_id", 1}, {"point", 9000}, {"token", 9000}, {"token1", 9000}, {"token2", 9000}});
  HolidayEventDataSet::SetPlayer(rich);
  GVGDataSet::SetPlayerGVG(rich);
  EventDataSet::SetPlayerSeasonal(rich);
  EventDataSet::SetPlayerDungeon(rich);
  EventDataSet::SetPlayerShort(rich);
  using Popup = PopupMultiPayItemScreen;
  const std::pair<std::string, Param> shops[] = {{"holiday_event/buy", Popup::MakeHolidayEventParam(1, 1)},
                                                 {"gvg/buy_shop", Popup::MakeGVGParam(1)},
                                                 {"event/seasonal_buy", Popup::MakeEventSeasonalParam(1, 1)},
                                                 {"event/dungeon_buy", Popup::MakeEventDungeonParam(1, 1)},
                                                 {"event/short_buy", Popup::MakeEventShortParam(1, 1)}};
  for (const auto& [path, param] : shops) {
    SCOPED_TRACE(path);
    // The reply holds no rewards, yet the rewards popup is expected to open and is closed by the
    // loop. What is tested is the request, by its path.
    driver.network().script(path, {.status = 200, .body = R"({"response": {}})"});
    show(Type::MultiPayItem, param);
    driver.tap("MultiPayItem/plusBtn");
    driver.tap("MultiPayItem/buyBtn");
    driver.tap("RewardList/closeBtn");
    // The count went from one to two by the plus button. A request that ignored the slider would
    // send 1 here.
    EXPECT_EQ(driver.network().sentTo(path).at(0).fields.find("count")->second, "2");
  }
}

TEST_F(RewardPopups, AnEventsPriceTellsOfTheEventsOwnToken) {
  const auto held = Json::object({{"holiday_event_id", 1}, {"point", 9000}, {"token", 9000}, {"token1", 9000}});
  HolidayEventDataSet::SetPlayer(held);
  EventDataSet::SetPlayerSeasonal(held);
  EventDataSet::SetPlayerDungeon(held);
  EventDataSet::SetPlayerShort(held);
  using Popup = PopupMultiPayItemScreen;
  // Four rows open the same popup with different params, so the token's name must come from the
  // event in the param. The last row checks another popup, whose counter has a node path of its
  // own.
  const std::tuple<Type, Param, std::string, std::string> prices[] = {
      {Type::MultiPayItem, Popup::MakeHolidayEventParam(1, 1), "MultiPayItem/costEnumObj", "Ribbon"},
      {Type::MultiPayItem, Popup::MakeEventSeasonalParam(1, 1), "MultiPayItem/costEnumObj", "Lantern Token"},
      {Type::MultiPayItem, Popup::MakeEventDungeonParam(1, 1), "MultiPayItem/costEnumObj", "Bell Shard"},
      {Type::MultiPayItem, Popup::MakeEventShortParam(1, 1), "MultiPayItem/costEnumObj", "Quarry Token"},
      {Type::PopupMultiPayEventDungeon, PopupMultiPayEventDungeonScreen::MakeParam({}),
       "PopupMultiPayEventDungeon/objEnum", "Belfry Key"}};
  for (const auto& [type, param, counter, name] : prices) {
    SCOPED_TRACE(name);
    show(type, param);
    driver.tap(counter);
    ASSERT_TRUE(isOpen(Type::RewardInfo));
    EXPECT_EQ(textOf("RewardInfo/nameText"), name);
  }
}

TEST_F(RewardPopups, MultiPayPricesBeyond32BitsAndCountsDownOnlyToAFutureEnd) {
  // Offers up to three at 2,000,000,000 each, ending the given seconds from the server's present
  // time. A negative number gives an end that has already passed.
  const auto offerUntil = [&](int seconds) {
    show(Type::MultiPay,
         PopupMultiPayScreen::MakeParam(
             Target::Cash, Target::None, 0, 2'000'000'000, 3, "Title", "", "",
             [this](int count) { chosen.push_back(count); }, TimeControl::getCurrentServerTime() + seconds));
    return widget("MultiPay/remainTimeObj");
  };
  EXPECT_FALSE(offerUntil(-5).isShown());
  const auto countdown = offerUntil(3);
  EXPECT_TRUE(countdown.isShown());
  EXPECT_THAT(textOf("MultiPay/costText"), HasSubstr("2,000,000,000")) << "it opens at one";
  driver.tap("MultiPay/maxBtn");
  // Three times two billion is 6,000,000,000, more than the 4,294,967,295 that an unsigned 32-bit
  // number holds, so the product has to be worked out in a wider type.
  EXPECT_THAT(textOf("MultiPay/costText"), HasSubstr("6,000,000,000"));
  // Five seconds pass an end that lay three ahead: the countdown must go away by itself while the
  // popup stays open.
  driver.wait(5);
  EXPECT_FALSE(countdown.isShown());

  // Already at the maximum, so plus must change nothing and the callback gets 3, not 4.
  driver.tap("MultiPay/plusBtn");
  driver.tap("MultiPay/confirmBtn");
  EXPECT_THAT(chosen, ElementsAre(3));
  EXPECT_TRUE(isOpen(Type::MultiPay));
}

TEST_F(RewardPopups, TheSweepPopupGoesUpToTheTicketsOfEachOpeningAndCloses) {
  // The second opening has fewer tickets than the first. A popup that kept the earlier maximum
  // would hand back 4 again in place of 2.
  for (const int tickets : {4, 2}) {
    EventDataSet::playerEventDungeon()->dungeon_ticket = tickets;
    show(Type::PopupMultiPayEventDungeon,
         PopupMultiPayEventDungeonScreen::MakeParam([this](int count) { chosen.push_back(count); }));
    driver.tap("PopupMultiPayEventDungeon/maxBtn");
    driver.tap("PopupMultiPayEventDungeon/confirmBtn");
    EXPECT_FALSE(isOpen(Type::PopupMultiPayEventDungeon));
  }
  EXPECT_THAT(chosen, ElementsAre(4, 2));
}

TEST_F(RewardPopups, ThePayPopupAnswersItsButtonsButNotTheBackKey) {
  // The two callbacks push different numbers, 0 for the first and 1 for the second, so the list
  // tells which button ran which.
  const auto param = PopupCommonPayScreen::MakeParam(
      "Pay?", Target::Cash, 5, 1, [&] { chosen.push_back(0); }, [&] { chosen.push_back(1); });
  // The empty name stands for the back key. It closes the popup like the buttons do but runs
  // neither callback, so three rounds leave just two entries: 1 from confirm, then 0 from close.
  for (const std::string button : {"confirmBtn", "", "closeBtn"}) {
    show(Type::CommonPopupPay, param);
    button.empty() ? driver.back() : driver.tap("CommonPopupPay/" + button);
    EXPECT_FALSE(isOpen(Type::CommonPopupPay));
  }
  EXPECT_THAT(chosen, ElementsAre(1, 0));
}

TEST_F(RewardPopups, ABlankNameStartsEmptyAndConfirmingLeavesThePopupOpen) {
  // A starting value that the popup would not give, so an empty string afterwards proves that the
  // callback ran with one.
  std::string name = "unset";
  show(Type::CommonPopupChangeText,
       PopupCommonChangeTextScreen::MakeParam("Name?", [&](std::string typed) { name = typed; }, "   "));
  driver.tap("CommonPopupChangeText/confirmBtn");
  EXPECT_EQ(name, "");
  EXPECT_TRUE(isOpen(Type::CommonPopupChangeText));
}

TEST_F(RewardPopups, EachNewContentTakesOneClose) {
  using enum ContentsModel::ContentsType;
  show(Type::ContentsOpen, PopupContentsOpenScreen::MakeParam({Gacha, Arena, Alchemy}));
  // Three contents are queued: the first two closes bring up the next one and the popup stays, and
  // the third close ends it.
  for (const bool staysOpen : {true, true, false}) {
    driver.tap("ContentsOpen/closeBtn");
    EXPECT_EQ(isOpen(Type::ContentsOpen), staysOpen);
  }
}

TEST_F(RewardPopups, TheStarsFollowTheTierOfAwakening) {
  auto& stars = UIManager::overlayNode().spawn<ObjHeroGradeGrid>("common/ObjHeroGradeGrid");
  // Each tier at its first and its last awakening, and one between.
  for (const auto [awake, row, count] :
       {std::array{0, 0, 4}, {1, 1, 1}, {3, 1, 3}, {5, 1, 5}, {6, 2, 1}, {8, 2, 3}, {10, 2, 5}}) {
    // Without awakening the row is 0 and the count is the grade, 4. From the first awakening on,
    // five make a tier: 5 gives row 1 with five stars, 6 starts row 2 with one, and 10 fills it.
    stars.BuildGrade(4, awake);
    EXPECT_EQ(stars.root().number("look"), row) << awake;
    EXPECT_EQ(stars.root().number("count"), count) << awake;
  }
}

TEST_F(RewardPopups, ASoulSlotAnswersOnlyWhenItIsFreeAndHasEnough) {
  SoulListSlot& slot = UIManager::overlayNode().spawn<SoulListSlot>("reward/SoulListSlot");
  slot.OnCreate();
  // One slot is reused for three cases: blocked although nothing is needed, free but in need of a
  // million souls, and free with no need. Only the last may answer, with its hero's id.
  for (const auto [heroId, isBlock, need] : {std::tuple{1001, true, 0}, {1002, false, 1'000'000}, {1003, false, 0}}) {
    slot.OnActivate(SoulListSlot::MakeParam(heroId, isBlock, need, [this](int, int id) { chosen.push_back(id); }));
    ui::Button(slot.root()).invoke();
  }
  EXPECT_THAT(chosen, ElementsAre(1003));
}

// Tapping the mana or magicite on a bar tells how the letter units of big amounts go; the amounts that never grow so
// large are told without.
TEST_F(RewardPopups, TheCurrenciesWithLetterUnitsSayHowTheyGo) {
  for (const auto& [target, hasUnits] :
       {std::pair{Target::Mana, true}, {Target::Magicite, true}, {Target::Cash, false}}) {
    show(Type::RewardInfo, PopupResultRewardInfoScreen::MakeParam(target, 0));
    // Compares the presence of the units' text with the flag in both directions, so cash fails if
    // it shows the text just as mana fails without it.
    EXPECT_EQ(text::contains(textOf("RewardInfo/descText"), Locale::get("COMMON.NUMBER_UNITS")), hasUnits)
        << static_cast<int>(target);
  }
  UIManager::HideAllPopup();
  driver.wait(0.3);
  driver.tap("EnumInfo/manaInfo");
  driver.expect(Type::RewardInfo);
  EXPECT_TRUE(text::contains(textOf("RewardInfo/descText"), "1a is a thousand T"));
}
