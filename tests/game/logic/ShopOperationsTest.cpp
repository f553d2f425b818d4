/*
 * Runs the operations of the shop, the store and the in-app purchases, and checks what the player
 * holds and sees afterwards. Purchases are tested through their replies: what is applied, which
 * popup opens and what happens when an entry or a started purchase is lacking. The `Offers` tests
 * deal with popups that open by themselves, and use refused page requests to count the attempts.
 * Several tests rely on state kept by InAppLogic, such as its flag for offers and its lock, which
 * has to be released when a walk ends.
 */
#include <string_view>

#include "base/Containers.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/shop/PurchaseBonus.h"
#include "game/data/shop/ShopModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/Operation.h"
#include "game/logic/ShopLogic.h"
#include "game/logic/StoreLogic.h"
#include "game/reward/ResultItem.h"
#include "game/screens/Shop.h"
#include "sandbox/core/Call.h"
#include "support/Records.h"
#include "support/Screens.h"
#include "support/Session.h"
#include "support/Testing.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/Lock.h"
#include "util/MM.h"
#include "util/Setting.h"

namespace {

// Puts each listed path through `checkOperations` once. Where a scripted reply is given, it stands
// in for an answer from the sandbox.
TEST(ShopOperations, EveryOperation) {
  Session session(Account::Veteran);
  Setting::WalletAddress = "0x1";
  // Gives the skin shop an entry with id 1, the one that the popup and the purchase below name.
  ShopDataSet::InitModel(Json::parse(R"({"shop_data_set": {"shop_skin_model": [{"id": 1}]}})"));
  checkOperations(
      session,
      {
          {"shop/page", [] { ShopLogic::Page({}); }},
          {"shop/buy_token", [] { ShopLogic::BuyToken(ShopTokenModel::ShopTokenType::Arena, 1, 0, 2, {}); }},
          {"shop/page_skin_shop", [] { ShopLogic::PageSkinShop({}); }},
          {"shop/view_skin_shop_popup", [] { ShopLogic::ViewPopup(1, {}); }, R"({"player_shop_skin": {"shop_id": 1}})"},
          {"shop/buy_skin", [] { ShopLogic::BuySkinShop(1, {}); }},
          {"shop/mileage_roulette", [] { ShopLogic::MileageRoulette({}, true); }},
          {"store/buy_cash", [] { StoreLogic::BuyCash(100, {}); }, "{}"},
          {"in_app/page", [] { InAppLogic::Page({}); }},
          {"in_app/check_in_app",
           [] { InAppLogic::CheckInApp(InAppDataSet::GetInAppProviderModel("pouch"), Operation::endOverlay); }},
          {"in_app/view_popup", [] { InAppLogic::ViewPopup(1); }},
          {"in_app/buy_free_inapp", [] { InAppLogic::BuyFreeInapp(104); }},
          {"in_app/first_paid_reward", [] { InAppLogic::FirstPaidReward({}); }, R"({"reward_list": [{"day": 1}]})"},
          {"in_app/buy_in_app", [] { InAppLogic::ClientPurchased(true, "receipt"); }, R"({"code": "velkor.pouch"})"},
          {"in_app/buy_red", [] { InAppLogic::BuyRedDiaItem(7, "velkor.pouch"); }},
          {"in_app/review", [] { InAppLogic::Review(); }},
          {"in_app/clear_repeat_purchase_mission", [] { InAppLogic::ClearRepeatPurchaseMission(1, 1, {}); }, "{}"},
          {"in_app/webgl_buy", [] { InAppLogic::WebGLBuy(1, "velkor.pouch"); }},
          {"in_app/buy_start", [] { InAppLogic::CheckWebGLBuy(1); }, R"({"paymentId": "p"})"},
          {"in_app/check_payment", [] { InAppLogic::CheckWebGLPayStatus("p", {}); }, "{}"},
          {"in_app/after_payment", [] { InAppLogic::GetAfterPurchase("p"); }, "{}"},
      });
}

// The claim has to raise the ticket balance by the time its rows are handed to the callback's
// receiver, without another request.
TEST(ShopOperations, TheFirstPurchasesGiftIsHeldAsSoonAsItsRewardsShow) {
  Session session(Account::Veteran);
  // Sets a first purchase made just now with no reward day taken yet, so that one day's gift can
  // be claimed.
  session.arrange([](sandbox::Call& call) {
    call.state("player_shop_first_purchase") =
        Json::object({{"is_purchase", true}, {"first_purchase_at", call.now()}, {"reward_day", 0}});
  });
  const auto tickets = [] { return PlayerDataSet::playerResource()->GetResource(ResultItem::Target::GachaTicket); };
  const BBNumber before = tickets();
  RefList<ShopFirstPurchaseModel> rows;
  InAppLogic::FirstPaidReward([&](auto claimed) { rows = claimed; });
  session.settle();
  ASSERT_EQ(rows.size(), 1u);
  // The row says how much was granted, so the check follows the table and holds no amount of its
  // own.
  EXPECT_EQ(tickets(), before + rows.at(0)->reward_value);
}

TEST(ShopOperations, ATokenPurchaseStopsAtTheDailyLimit) {
  Session session(Account::Veteran);
  constexpr auto Shop = ShopTokenModel::ShopTokenType::Tower;
  RefList<ResultItem> gained;
  // Four purchases in one request. They bring 400 in a single item, which is 100 for each.
  ShopLogic::BuyToken(Shop, 2, 0, 4, [&](auto items) { gained = items; });
  session.settle();
  EXPECT_EQ(session.lastFields("shop/buy_token"), "count=4 id=2 pick_id=0 shop_type=Tower");
  EXPECT_EQ(gained.at(0)->amount, 400);
  // One purchase is left after the four, so the request for two that follows goes beyond the
  // limit. It is sent straight to the sandbox to see the refusal itself.
  EXPECT_EQ(ShopDataSet::GetPlayerShopToken(Shop, 2)->remain_count, 1);
  EXPECT_EQ(session.ask("shop/buy_token", {{"shop_type", Shop}, {"id", 2}, {"count", 2}}).message, "lack_count");
}

// Three results from the store arrive at once: a cancelled one, a first receipt and a second while
// the first is still being checked.
TEST(ShopOperations, OneReceiptIsVerifiedAtATimeAndDeliveredWithoutAStartedPurchase) {
  Session session;
  // The code names no known product, and no purchase was started in this session. The `player_adv`
  // block must be applied all the same.
  session.script("in_app/buy_in_app", R"({"code": "unknown", "player_adv": {"adv_removed": 1}})");
  InAppLogic::ClientPurchased(false, "UserCancelled");
  InAppLogic::ClientPurchased(true, "first");
  // Comes before the first reply and is not sent, which is why a single request is expected below.
  InAppLogic::ClientPurchased(true, "second");
  session.settle();
  EXPECT_EQ(session.network().sentTo("in_app/buy_in_app").size(), 1u);
  // The receipt travels in Base64, and this is the text of the first one. The cancelled result and
  // the second receipt leave no trace in the request.
  EXPECT_EQ(session.lastFields("in_app/buy_in_app"), "data=Zmlyc3Q= extra_data= provider=googleplay");
  ASSERT_EQ(session.network().sentTo("ss/inapp/purchase").size(), 1u) << "the service server hears of it too";
  EXPECT_THAT(session.lastFields("ss/inapp/purchase"), testing::HasSubstr("receipt=Zmlyc3Q="));
  EXPECT_TRUE(AdvContentsDataSet::playerAdv()->isAdvRemoved());
}

/// Two gifts that want to pop up. "in_app/page" is refused, so that neither ever opens.
class Offers : public testing::Test {
 protected:
  // Opens the shop by its server setting and loads two offers that are due at the first
  // attendance. The refusal stays in force for all tries, so each attempt to open an offer is one
  // more request to the page.
  Offers() {
    session.network().fail("in_app/page", 406, drive::Tap::Always);
    Setting::setServerSettings(Json::parse(R"([{"key": "is_inapp_shop_open", "value": "1"}])"));
    InAppDataSet::InitModel(Json::parse(R"({"in_app_data_set": {
      "shop_in_app_product_model": [{"id": 0, "product_type": "Free"}], "shop_in_app_model": [
        {"id": 500, "is_banner": 1, "view_objective": "Attendance", "view_objective_value": 1},
        {"id": 506, "is_banner": 1, "view_objective": "Attendance", "view_objective_value": 1}]}})"));
  }

  // Lets a second pass so that waiting requests are sent and answered, then counts all requests to
  // the path since the session began. The result is a running total and not the number of new
  // ones.
  int sent(std::string_view path) {
    stepSeconds(1);
    return countOf(session.network().sentTo(path));
  }

  Session session;
};

// Two callers ask while one walk through the offers is under way. Two offers make two page
// requests and not four, and both callers are called back although each offer failed to open.
TEST_F(Offers, OneWalkOutlastsFailuresAndCallsEveryCallerBack) {
  int calls = 0;
  InAppLogic::checkViewPopup([&] { ++calls; });
  InAppLogic::checkViewPopup([&] { ++calls; });
  // New offers are held back while the walk runs. The flag has to come back on at its end, or no
  // later offer could show.
  EXPECT_FALSE(InAppLogic::isAbleInduce());
  EXPECT_EQ(sent("in_app/page"), 2);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(InAppLogic::isAbleInduce());
  // A lock left behind by a failed offer would keep the next walk from starting.
  EXPECT_FALSE(Lock::onLock(Lock::Key::InAppFlow));
}

// The player goes to the shop from offer 500 while 506 is still waiting. That one is reported as
// seen, so a single request with its id is expected.
TEST_F(Offers, ChoosingTheShopMarksTheRestAsSeen) {
  session.script("in_app/view_popup", "{}");
  InAppLogic::checkViewPopup();
  InAppLogic::callbackShop(InAppDataSet::GetInAppModel(500));
  EXPECT_EQ(sent("in_app/view_popup"), 1);
  EXPECT_EQ(session.lastFields("in_app/view_popup"), "id=506");
}

// The offer to remove ads comes after each fiftieth ad watched, and after no other.
TEST_F(Offers, TheAdRemoverIsOfferedAfterEachFiftiethAd) {
  // Replaces the two gifts with the one entry that this test needs.
  InAppDataSet::InitModel(Json::parse(R"({"in_app_data_set": {
    "shop_in_app_product_model": [{"id": 0, "product_type": "Free"}],
    "shop_in_app_model": [{"id": 200, "is_banner": 1}]}})"));
  int offers = 0;
  // The expected values are running totals. 49 gives none, 50 the first, 51 and 99 add nothing,
  // and 100 brings the second.
  for (const auto& [watched, offered] : {std::pair(49, 0), {50, 1}, {51, 1}, {99, 1}, {100, 2}}) {
    // Set again in each round, so that a flag left by an earlier offer can't be the reason why one
    // doesn't come.
    InAppLogic::changeIsAbleInduce(true);
    MissionDataSet::SetPlayerMissionCount(Json::object({{"objective", "WatchAds"}, {"total_count", watched}}));
    InAppLogic::ShowInducePopupAdRemover();
    offers = sent("in_app/page");
    EXPECT_EQ(offers, offered) << watched;
  }
}

TEST_F(Offers, RemindersComeOnceAfterEightHoursAndOnceAfterSixteen) {
  InAppLogic::changeIsAbleInduce(true);
  // Ages in seconds: 8 * 3600 = 28800 and 16 * 3600 = 57600. The values ten seconds below each
  // limit leave room for the second that `sent` lets pass.
  for (const auto& [age, reminders] : {std::pair(28790, 0), {28800, 1}, {57590, 1}, {57600, 2}, {70000, 2}}) {
    // Both offers get the same age, yet the total rises by one at each limit: one reminder serves
    // for both.
    for (const int id : {500, 506}) {
      InAppDataSet::updateInappUserList(
          timedJson(fmt::format(R"({{"shop_inapp_id": {}, "start_at": @-{}, "end_at": @99}})", id, age)));
    }
    InAppLogic::ShowInducePopupContentsAll();
    EXPECT_EQ(sent("in_app/page"), reminders) << age;
  }
}

// A special offer lets the next one come once it is over, whether it was shown and closed or could not open at all.
// Any other offer that is seen leaves them as they were.
TEST_F(Offers, OnlyTheEndOfASpecialOfferLetsTheNextOneCome) {
  session.script("in_app/view_popup", "{}");
  // The ordinary offer goes first and the special one second. Since the counts run on, the totals
  // are 1 + 0 = 1 and then 1 + 1 = 2.
  for (const bool isSpecial : {false, true}) {
    SCOPED_TRACE(isSpecial);
    // Turned off by hand, so that finding it on afterwards can be due to nothing but the end of
    // the offer.
    InAppLogic::changeIsAbleInduce(false);
    UIManager::show(UI::Type::ShopInAppInducePurchase,
                    PopupNewInAppInducePurchaseScreen::MakeParam(500, {}, {}, isSpecial));
    UIManager::hide(UI::Type::ShopInAppInducePurchase);
    EXPECT_EQ(sent("in_app/view_popup"), 1 + isSpecial) << "seen";
    EXPECT_EQ(InAppLogic::isAbleInduce(), isSpecial) << "after closing";

    // Off again for the second way an offer can end, in which the refused page request keeps it
    // from opening.
    InAppLogic::changeIsAbleInduce(false);
    InAppLogic::showViewPopupUI(InAppDataSet::GetInAppModel(500), {}, {}, isSpecial);
    EXPECT_EQ(sent("in_app/page"), 1 + isSpecial) << "refused";
    EXPECT_EQ(InAppLogic::isAbleInduce(), isSpecial) << "after failing to open";
  }
}

// After a payment neither a server failure nor a short reply may pass without a word to the
// player.
TEST(ShopOperations, WhoHasPaidLearnsOfAFailureAndSeesWhatTheReplyNames) {
  Session session;
  session.network().fail("in_app/buy_in_app", 500);
  InAppLogic::ClientPurchased(true, "receipt");
  session.settle();
  EXPECT_EQ(textOf("SystemPopup/messageText"), Locale::get("SERVER_internal_server_error"));

  // The purchased entry can be named by the id in `inapp_user` or by its product code. Both have
  // to lead to the reward list, though neither reply carries any items.
  for (const auto reply : {R"({"inapp_user": {"shop_inapp_id": 1}})", R"({"code": "velkor.pouch"})"}) {
    session.script("in_app/buy_in_app", reply);
    InAppLogic::ClientPurchased(true, "receipt");
    session.settle();
    EXPECT_TRUE(UIManager::isActive(UI::Type::RewardList)) << reply;
    // Closed before the next reply, or the check there could be met by the popup from this one.
    UIManager::hide(UI::Type::RewardList);
  }
}

TEST(ShopOperations, APurchaseSaysThatItsGoodsAreInTheMailboxOnlyWhenTheReplyPutThemThere) {
  Session session;
  Json credited;
  // Lets the sandbox grant cash and keeps the response, which gives a reply with a genuine item
  // and no mail flag.
  session.arrange([&](sandbox::Call& call) {
    call.grant("Cash", 5);
    credited = call.response();
  });
  // Adds the product code, by which the handler finds the entry that was bought.
  credited.set("code", "velkor.pouch");
  const std::vector<std::pair<std::string, bool>> cases{
      {credited.dump(), false},
      {R"({"code": "velkor.pouch", "mail_is_exist": true})", true},
  };
  for (const auto& [reply, isMail] : cases) {
    SCOPED_TRACE(reply);
    session.script("in_app/buy_in_app", reply);
    InAppLogic::ClientPurchased(true, "receipt");
    session.settle();
    ASSERT_TRUE(UIManager::isActive(UI::Type::RewardList));
    // The notice follows the `mail_is_exist` flag. Goods credited directly must not send the
    // player to the mailbox.
    EXPECT_EQ(widget("RewardList/mailNoticeObj").isShown(), isMail);
    UIManager::hide(UI::Type::RewardList);
    session.settle();
  }
}

// The player's goods have to arrive even if the client's tables no longer know the entry; just the
// popup that would describe it is left out.
TEST(ShopOperations, APurchaseWhoseEntryLeftTheTablesIsStillApplied) {
  constexpr int Unlisted = 987654;
  const std::vector<OperationCase> purchases{
      {"in_app/buy_free_inapp", [] { InAppLogic::BuyFreeInapp(Unlisted); }},
      {"shop/buy_skin", [] { ShopLogic::BuySkinShop(Unlisted, {}); }},
  };
  // Uses the path and the call of each case and sets its reply below, so the third member of the
  // case is ignored.
  for (const auto& [path, buy, _] : purchases) {
    SCOPED_TRACE(path);
    Session session;
    Json reply;
    session.arrange([&](sandbox::Call& call) {
      call.grant("Cash", 5);
      reply = call.response();
    });
    int changes = 0;
    MM::Subscriptions listening;
    // Counts the notices that cash has changed, which is how other parts of the game learn of a
    // new balance.
    listening.add(MM::Key::ChangeCash, [&] { ++changes; });
    session.script(path, reply.dump());
    buy();
    session.settle();
    // One grant has to bring exactly one notice, neither none for the unlisted entry nor a second
    // one.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(UIManager::isActive(UI::Type::RewardList));
    // The missing entry must not end the handler early with the overlay still up, since that would
    // leave the game blocked.
    EXPECT_FALSE(LoadingManager::GetNowLoading());
  }
}

}  // namespace
