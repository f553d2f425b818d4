#include <memory>
#include <utility>

#include "base/Containers.h"
#include "base/Text.h"
#include "control/resource/ResourceManager.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "drive/Balance.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "game/data/event/EventShortModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/event/HolidayEventModel.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/shop/PurchaseBonus.h"
#include "game/data/shop/ShopModel.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data/starry_coast/PlayerStarryCoast.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HolidayEventDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/PickItemDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/data_set/StarryCoastDataSet.h"
#include "game/logic/GVGLogic.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/MissionLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "game/screens/Shop.h"
#include "platform/Desktop.h"
#include "platform/Web3Manager.h"
#include "sandbox/core/Call.h"
#include "support/Driving.h"
#include "support/Screens.h"
#include "util/DateTime.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/Setting.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/shop/InAppRoad.h"
#include "view/shop/OlderShopPage.h"
#include "view/shop/SlotShopToken.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

// Fixture for the shop tests: a driver on a veteran's account, the toasts shown so far and helpers
// to walk the package list. googletest makes a new one for each test, so toasts and exchanges
// start empty.
struct Shop : testing::Test {
  Shop() : driver({.veteran = true}) {
    driver.start();
    // The handler captures this fixture, so its id is kept and the destructor takes it off again.
    // Left on, it would write to a destroyed vector at the next toast.
    listener = UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }
  ~Shop() override {
    UIManager::onToast().remove(listener);
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }

  // Goes in by the bar's button as a player does, not by showing the screen directly, then gives
  // the page half a second to fill its list before a slot is read.
  void open() {
    driver.tap("BottomMenu/inappBtn");
    driver.expect(Type::ShopInApp);
    driver.wait(0.5);
  }

  /// Buys the first pack on the list, a first paid purchase, and opens the shop again, which loads the offers that the
  /// purchase opened.
  void buyTheFirstPackAndOpenAgain() {
    // Must be called from outside the shop, since it opens it first. The shop is closed and opened
    // again on purpose: the new offers are not on the list that was already up.
    open();
    driver.tap("ShopInApp/scroll/0/buyBtn");
    driver.tap("StandIn/confirmBtn");
    driver.expect(Type::RewardList);
    driver.tap("RewardList/closeBtn");
    driver.tap("ShopInApp/closeBtn");
    open();
  }

  /// Scrolls the package list until its slot of that index is in sight.
  void reveal(int index) {
    const int count = static_cast<int>(widget("ShopInApp/scroll").number("count"));
    // Progress runs from 0 to 1, so index 3 of 6 slots gives 3/5 = 0.6. The max keeps a list of
    // one slot from dividing by zero.
    ui::ScrollView(widget("ShopInApp/scroll")).setProgress(static_cast<float>(index) / std::max(count - 1, 1));
    driver.wait(0.2);
  }

  /// The names of the package slots, in order, scrolling down to each.
  std::vector<std::string> listed() {
    // Scrolls only when a slot's info button cannot be tapped, since rows out of sight may not
    // have been filled yet. At the end the list goes back to the top, so a caller has to call
    // reveal again before it reads or taps a lower slot.
    std::vector<std::string> names;
    const int count = static_cast<int>(widget("ShopInApp/scroll").number("count"));
    for (int i = 0; i < count; ++i) {
      const auto name = fmt::format("ShopInApp/scroll/{}/titleText", i);
      if (!driver.canTap(fmt::format("ShopInApp/scroll/{}/infoBtn", i))) {
        ui::ScrollView(widget("ShopInApp/scroll")).setProgress(static_cast<float>(i) / std::max(count - 1, 1));
        driver.wait(0.2);
      }
      names.push_back(textOf(name));
    }
    ui::ScrollView(widget("ShopInApp/scroll")).setProgress(0);
    driver.wait(0.2);
    return names;
  }

  /// What the server holds of a document's member, read in a request of its own.
  int64_t held(std::string document, std::string member) {
    // The lambda writes into the local by reference, so run must have finished before the return.
    // A missing member reads as 0, which a test should keep in mind when it expects zero.
    int64_t value = 0;
    driver.server().run([&](sandbox::Call& call) { value = call.state(document)[member].asLong(0); });
    return value;
  }

  // Keeps the buy requests and the check before them, in the order sent, and leaves out others
  // such as page loads or in_app/check_payment. Tests compare the whole list, which proves the
  // order and also that nothing extra was sent.
  std::vector<std::string> paths() {
    return mapped(filtered(driver.network().exchanges,
                           [](const auto& request) {
                             return request.path.starts_with("in_app/buy") || request.path == "in_app/check_in_app";
                           }),
                  [](const auto& request) { return request.path; });
  }

  // Declared first, so it is built before the other members and destroyed after them.
  drive::Driver driver;
  // Grows over the whole test. A check with ElementsAre covers the toasts since the start or since
  // the last clear, so a loop has to clear it in each round.
  std::vector<std::string> toasts;
  engine::Signal<const std::string&>::Id listener = 0;
};

/// The costume shop's card of the look of that name, or "" when it lists none.
std::string costumeCard(std::string_view name) {
  // Compares the shown name and returns the slot's path as soon as one matches. Callers assert
  // that the result is not empty before they build further paths on it.
  for (int i = 0; i < widget("ShopInAppSkin/scroll").number("count"); ++i) {
    const auto path = fmt::format("ShopInAppSkin/scroll/{}", i);
    if (textOf(path + "/nameText") == name) return path;
  }
  return "";
}

}  // namespace

TEST_F(Shop, TheShopOpensOnLimitedAndListsWhatIsOnSaleWithTheBuyableFirst) {
  open();
  EXPECT_TRUE(ui::Toggle(widget("ShopInApp/tabs/Limit")).isOn());
  EXPECT_THAT(listed(), ElementsAre("Starter pack", "Voyager's crate", "Daily gift", "Deckhand's gift",
                                    "Ticket for an ad", "Kite Day crate"))
      << "the harvest deal's sale has ended, and Kite Day's festival runs";

  // Makes entry 101 look bought without a purchase: the row is added to the server's document,
  // sent into the reply and read from there into the client's data set. Both sides then agree on
  // the count.
  driver.server().run([](sandbox::Call& call) {
    call.state("inapp_user").push(Json::object({{"shop_inapp_id", 101}, {"buy_count", 1}, {"acc_count", 1}}));
    call.send("inapp_user");
    InAppDataSet::updateInappUser(call.response());
  });
  // Leaving the tab and coming back builds the list again. Without that the slots would still
  // stand in the order from before the change.
  driver.tap("ShopInApp/tabs/Package");
  driver.tap("ShopInApp/tabs/Limit");
  // The starter pack stood first above. With its single purchase used it moves behind the offers
  // that can still be bought.
  EXPECT_EQ(listed().back(), "Starter pack") << "bought out, so last";

  driver.tap("ShopInApp/tabs/Package");
  EXPECT_THAT(listed(), ElementsAre("Captain's monthly", "Engineer's kit", "Voyager's first step"))
      << "of a chain only its first step";
  // Slot 1 is the Engineer's kit: an offer locked by its objective stays on the list and shows
  // what it waits for.
  EXPECT_TRUE(widget("ShopInApp/scroll/1/objectiveText").isShown()) << "locked by its objective";
}

TEST_F(Shop, ARubyPackIsCheckedThenBoughtAndItsSlotRedrawn) {
  // Kept from before the purchase, so that the checks compare differences and do not depend on
  // what the account starts with.
  const int64_t rubies = PlayerDataSet::playerCash()->totalRCash();
  open();
  EXPECT_EQ(textOf("ShopInApp/scroll/1/redDiaBtn/costText"), "300");
  // Red diamonds go at once on the server: the purchase popup shows what they buy and asks first.
  driver.tap("ShopInApp/scroll/1/redDiaBtn");
  driver.expect(Type::ShopInAppPurchasePackage);
  // The first tap may only open the popup: no request is sent and the balance is untouched until
  // its button is pressed.
  EXPECT_THAT(paths(), IsEmpty());
  EXPECT_EQ(PlayerDataSet::playerCash()->totalRCash(), rubies);
  driver.tap("ShopInAppPurchasePackage/buyBtn");
  driver.expect(Type::RewardList);
  EXPECT_THAT(paths(), ElementsAre("in_app/check_in_app", "in_app/buy_red"));
  EXPECT_EQ(PlayerDataSet::playerCash()->totalRCash(), rubies - 300);
  driver.tap("RewardList/closeBtn");
  driver.wait(0.5);
  // One of three is used up, so the open slot must have redrawn itself without the shop being
  // opened again.
  EXPECT_EQ(textOf("ShopInApp/scroll/1/countText"), "2/3 left");
  // Asks the server as well as the client, because a client that merely subtracted on its own
  // would have passed the check above.
  EXPECT_EQ(held("player_cash", "rcash_free"), rubies - 300);
}

TEST_F(Shop, ACancelledOrRefusedPurchaseGrantsNothingAndLeavesNothingUp) {
  const int64_t cash = PlayerDataSet::playerCash()->totalCash();
  open();
  driver.tap("ShopInApp/scroll/0/buyBtn");
  driver.expect(Type::StandIn);
  // Declines after the server has already agreed to the purchase. So the list holds the check and
  // no buy request, the loading overlay is gone and one toast says that it was cancelled.
  driver.tap("StandIn/declineBtn");
  driver.wait(0.5);
  EXPECT_THAT(paths(), ElementsAre("in_app/check_in_app"));
  EXPECT_FALSE(LoadingManager::GetNowLoading());
  EXPECT_THAT(toasts, ElementsAre(Locale::get("INAPP.PURCHASE_CANCELLED")));

  // This time the player confirms but the buy request is answered with 500. Neither the client's
  // nor the server's diamonds may change, and the count of entry 101 stays at 0.
  driver.network().fail("in_app/buy_in_app", 500);
  driver.tap("ShopInApp/scroll/0/buyBtn");
  driver.tap("StandIn/confirmBtn");
  driver.wait(1);
  EXPECT_FALSE(LoadingManager::GetNowLoading());
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), cash);
  EXPECT_EQ(held("player_cash", "cash1"), cash);
  EXPECT_EQ(InAppDataSet::GetBuyCount(101), 0);
  EXPECT_EQ(textOf("SystemPopup/messageText"), Locale::get("SERVER_internal_server_error"));
  // The message has to be closed before the next tap can reach the shop.
  driver.tap("SystemPopup/yesBtn");

  // The same pack once more, now without a failure: it must still be for sale after the two
  // attempts that came to nothing. It pays 500 diamonds and marks the first purchase as made.
  driver.tap("ShopInApp/scroll/0/buyBtn");
  driver.tap("StandIn/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), cash + 500);
  EXPECT_EQ(InAppDataSet::GetBuyCount(101), 1);
  EXPECT_TRUE(InAppDataSet::playerShopFirstPurchase()->is_purchase);
}

TEST_F(Shop, AStoreReceiptWhoseReplyNamesNoProductShowsThePurchaseStartedLast) {
  open();
  // The reply succeeds but holds an empty response, so nothing in it says what was bought. The
  // rewards popup can then only be filled from what the client remembers of the purchase it
  // started.
  driver.network().script("in_app/buy_in_app", {.status = 200, .body = R"({"response": {}})"});
  driver.tap("ShopInApp/scroll/0/buyBtn");
  driver.tap("StandIn/confirmBtn");
  driver.expect(Type::RewardList);
}

TEST_F(Shop, APurchaseIsCreditedAtOnceAndItsLoyaltyRewardsWaitForTheSecondDaysGift) {
  // Puts the account back before its first purchase, on the server and then on the client from the
  // same document. One side alone would let the popup and the server's answer disagree.
  driver.server().run([](sandbox::Call& call) {
    Json& first = call.state("player_shop_first_purchase");
    first = Json::object({{"is_purchase", false}, {"first_purchase_at", 0}, {"reward_day", 0}});
    InAppDataSet::SetPlayerShopFirstPurchase(first);
  });
  UIManager::show(Type::PopupFirstPurchase);
  driver.wait(0.5);
  driver.tap("PopupFirstPurchase/repeatBtn");
  // Before any purchase the button gives one reason, that nothing was bought. Further down, with
  // the first day's gift taken, the same button must give another.
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_not_first_buy")));
  UIManager::HideAllPopup();
  driver.wait(0.5);

  open();
  driver.tap("ShopInApp/scroll/0/buyBtn");
  driver.tap("StandIn/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_FALSE(widget("RewardList/mailNoticeObj").isShown()) << "what was bought is in the hold already";
  // The back key is refused while rewards are still arriving, so the test waits until they are all
  // there.
  driver.wait(2);
  driver.back();

  UIManager::show(Type::PopupFirstPurchase);
  driver.wait(0.5);
  // Takes the gift of the first day, which is due at once after the purchase. The loyalty rewards
  // must stay shut even so, since they wait for the second day's gift.
  driver.tap("PopupFirstPurchase/rewardBtn");
  driver.expect(Type::RewardList);
  driver.wait(2);
  driver.back();
  driver.wait(0.5);
  driver.tap("PopupFirstPurchase/repeatBtn");
  EXPECT_EQ(toasts.back(), Locale::get("STORE.REPEAT_PURCHASE_LOCKED"))
      << "bought, but only the first day's gift taken";
  EXPECT_FALSE(UIManager::isActive(Type::ShopRepeatPurchase));
}

TEST_F(Shop, AnAdProductIsClaimedAfterItsAdAndNeverGoesToTheStore) {
  open();
  reveal(4);
  EXPECT_EQ(textOf("ShopInApp/scroll/4/buyBtn/costText"), Locale::get("INAPP.AD_BTN_TEXT"));
  EXPECT_EQ(textOf("ShopInApp/scroll/4/countText"), "2/2 ads left");
  driver.tap("ShopInApp/scroll/4/buyBtn");
  driver.expect(Type::StandIn);
  driver.tap("StandIn/confirmBtn");
  driver.expect(Type::RewardList);
  EXPECT_THAT(paths(), ElementsAre("in_app/buy_free_inapp"));
  // The flag is sent as the text True with a capital letter, and the comparison is on that exact
  // text.
  EXPECT_EQ(driver.network().sentTo("in_app/buy_free_inapp").at(0).fields.find("is_adv")->second, "True");
}

TEST_F(Shop, AGiftIsFreeOnceAndThenCostsAnAd) {
  open();
  reveal(3);
  EXPECT_EQ(textOf("ShopInApp/scroll/3/buyBtn/costText"), Locale::get("INAPP.FREE_COST_TEXT"));
  // The first claim opens the rewards with no ad between. The second tap, after the slot has been
  // redrawn, must bring up the ad first.
  driver.tap("ShopInApp/scroll/3/buyBtn");
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  driver.wait(0.5);
  // Brings the slot back into sight before its texts are read again, because the claim has redrawn
  // the list.
  reveal(3);
  EXPECT_EQ(textOf("ShopInApp/scroll/3/buyBtn/costText"), Locale::get("INAPP.AD_BTN_TEXT"));
  EXPECT_EQ(textOf("ShopInApp/scroll/3/countText"), "2/2 ads left");
  driver.tap("ShopInApp/scroll/3/buyBtn");
  driver.expect(Type::StandIn);
  driver.tap("StandIn/confirmBtn");
  driver.expect(Type::RewardList);
  const auto claims = driver.network().sentTo("in_app/buy_free_inapp");
  // Asserted because both entries are indexed below. The two claims go to the same path and differ
  // in the flag: False for the free one, True for the one after the ad.
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_EQ(claims[0].fields.find("is_adv")->second, "False");
  EXPECT_EQ(claims[1].fields.find("is_adv")->second, "True");
}

// The cards of a row stand as tall, their buttons in line, whether they count what is left, an ad's or nothing.
TEST_F(Shop, TheDiamondCardsOfARowStandAsTall) {
  open();
  driver.tap("ShopInApp/tabs/Cash");
  driver.wait(0.5);
  // Takes two groups whose cards carry different lines of text, and compares each card with the
  // first of its group.
  for (const int group : {0, 2}) {
    const auto cards = filtered(widget(fmt::format("ShopInApp/group[{}]/items", group)).children(), &ui::Node::isShown);
    // A group with one card would pass the comparison trivially, so at least three are required.
    ASSERT_GE(cards.size(), 3u) << group;
    for (const auto& card : cards) {
      SCOPED_TRACE(ui::Text(card.child("nameText")).get());
      // Height and the button's upper edge are compared for exact equality: cards laid out in one
      // row should give the same numbers and not merely close ones.
      EXPECT_EQ(card.bounds().height, cards[0].bounds().height);
      EXPECT_EQ(card.child("buyBtn").bounds().y, cards[0].child("buyBtn").bounds().y);
    }
  }
}

TEST_F(Shop, DiamondPacksAreGroupedAndTheirSlotsCountWhatIsLeft) {
  open();
  driver.tap("ShopInApp/tabs/Cash");
  driver.wait(0.5);
  EXPECT_TRUE(widget("ShopInApp/cashPanel").isShown());
  EXPECT_EQ(textOf("ShopInApp/group[0]/titleText"), Locale::get("INAPP.GROUP_TITLE_1"));
  EXPECT_EQ(textOf("ShopInApp/group[2]/item[0]/countText"), "5/5 left");
  driver.tap("ShopInApp/group[2]/item[0]/buyBtn");
  driver.expect(Type::ShopInAppPurchaseDia);
  // The cost text starts with a space: the amount stands after the icon of its currency.
  EXPECT_EQ(textOf("ShopInAppPurchaseDia/buyBtn/costText"), " 30");
  driver.tap("ShopInAppPurchaseDia/buyBtn");
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  driver.wait(0.5);
  EXPECT_EQ(textOf("ShopInApp/group[2]/item[0]/countText"), "4/5 left");
  EXPECT_FALSE(widget("ShopInApp/group[2]/item[0]/dimObj").isShown());

  // Down to the last one, which is still sold; then the pack is veiled.
  for (int left = 3; left >= 0; --left) {
    driver.tap("ShopInApp/group[2]/item[0]/buyBtn");
    driver.expect(Type::ShopInAppPurchaseDia);
    driver.tap("ShopInAppPurchaseDia/buyBtn");
    driver.expect(Type::RewardList);
    driver.tap("RewardList/closeBtn");
    driver.wait(0.5);
    EXPECT_EQ(textOf("ShopInApp/group[2]/item[0]/countText"), fmt::format("{}/5 left", left));
    EXPECT_EQ(widget("ShopInApp/group[2]/item[0]/dimObj").isShown(), left == 0) << left << " left";
    EXPECT_EQ(widget("ShopInApp/group[2]/item[0]/buyBtn").flag("available"), left > 0) << left << " left";
  }
  // Drawn off, its button only says that none is left; and so does the daily gift's once it is taken.
  driver.tap("ShopInApp/group[2]/item[0]/buyBtn");
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::ShopInAppPurchaseDia));
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_count")));
  // Card 2 of the group is the daily gift. It is claimed straight from the card without a popup,
  // and its single claim is enough to veil it.
  EXPECT_TRUE(widget("ShopInApp/group[2]/item[2]/buyBtn").flag("available"));
  driver.tap("ShopInApp/group[2]/item[2]/buyBtn");
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  driver.wait(0.5);
  EXPECT_TRUE(widget("ShopInApp/group[2]/item[2]/dimObj").isShown());
  EXPECT_FALSE(widget("ShopInApp/group[2]/item[2]/buyBtn").flag("available"));
  // The veil says so over the picture, and leaves the name and the count readable.
  for (const auto* text : {"nameText", "countText"}) {
    // The veil of a sold-out card may cover the picture but must not touch the name or the count,
    // so both boxes are tested against it.
    EXPECT_FALSE(overlap(widget("ShopInApp/group[2]/item[0]/dimObj").bounds(),
                         widget(fmt::format("ShopInApp/group[2]/item[0]/{}", text)).bounds()))
        << text;
  }
}

TEST_F(Shop, TheRubyPacksShowLargerPicturesOnCardsThatHoldThem) {
  // Edges may coincide: a picture exactly as wide as its card still counts as inside.
  const auto inside = [](engine::Rect inner, engine::Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
  };
  // Uses strict comparisons, so boxes that only touch do not overlap: one that ends at x = 100 and
  // one that starts there pass.
  const auto overlap = [](engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  // Held in a lambda because the same layout is checked twice, on the first build and again after
  // the tab was left and reopened.
  const auto check = [&] {
    EXPECT_EQ(textOf("ShopInApp/group[3]/titleText"), "Rubies");
    // Each group comes with the picture size that its cards must have. The larger pictures of
    // group 3 are there for the rubies, and group 2 proves that the others did not grow with them.
    for (const auto& [group, size] : {std::pair{"group[2]", engine::Vec2{174, 124}}, {"group[3]", {250, 250}}}) {
      SCOPED_TRACE(group);
      const auto items = filtered(widget(fmt::format("ShopInApp/{}/items", group)).children(),
                                  [](const ui::Node& item) { return item.isShown(); });
      ASSERT_EQ(items.size(), 3);
      for (size_t i = 0; i < items.size(); ++i) {
        const auto icon = items[i].child("iconImage");
        EXPECT_EQ(icon.size(), size) << i;
        EXPECT_TRUE(inside(icon.bounds(), items[i].bounds())) << i << ": the picture overflows its card";
        EXPECT_TRUE(inside(items[i].child("buyBtn").bounds(), items[i].bounds())) << i;
        const auto card = items[i].bounds();
        // The card has to stay within a canvas 720 units wide. For example, a card at x = 480 may
        // be at most 240 wide.
        EXPECT_TRUE(card.x >= 0 && card.x + card.width <= 720) << i << ": " << card.x << " " << card.width;
        EXPECT_FALSE(overlap(icon.bounds(), items[i].child("nameText").bounds())) << i;
        // Starts at i + 1, so a pair is compared once and no card is compared with itself.
        for (size_t j = i + 1; j < items.size(); ++j) EXPECT_FALSE(overlap(items[i].bounds(), items[j].bounds())) << i;
      }
    }
    EXPECT_EQ(widget("ShopInApp/group[2]/item[0]").size().x, 212) << "the other cards keep their size";
  };

  open();
  driver.tap("ShopInApp/tabs/Cash");
  driver.wait(0.5);
  // The ruby group lies further down the panel, so it is scrolled into sight before the bounds are
  // read and the picture is taken.
  ui::Display::reveal(widget("ShopInApp/group[3]/item[0]"));
  driver.wait(0.5);
  check();
  shot("shop_rubies");

  // Built again, the pooled cards may change hands between the groups.
  driver.tap("ShopInApp/tabs/Limit");
  // Going to another tab and back makes the groups anew. A card that kept the size or picture of
  // its former group would fail the second check.
  driver.tap("ShopInApp/tabs/Cash");
  driver.wait(0.5);
  check();
}

TEST_F(Shop, TheWalletPanelShowsADashForABalanceThatTheBridgeHasNotGiven) {
  const std::string before = Web3Manager::balanceKaia();  // an earlier game in this program may have been given one
  // An empty text is what the panel has when no balance was given. It must then write a dash and
  // not leave a gap or show a zero.
  Web3Manager::OnBalanceReceived("");
  UIManager::show(Type::KaiaWalletPopup);
  driver.expect(Type::KaiaWalletPopup);
  EXPECT_EQ(textOf("KaiaWalletPopup/textBalance"), "Balance: - kaia");
  // Sent while the popup is open: the text must follow the new balance without the popup being
  // shown again.
  Web3Manager::OnBalanceReceived("12.5");
  EXPECT_EQ(textOf("KaiaWalletPopup/textBalance"), "Balance: 12.5 kaia");
  // The balance is static and outlives this test, so it is put back as it was found.
  Web3Manager::OnBalanceReceived(before);
  UIManager::hide(Type::KaiaWalletPopup);
  driver.wait(0.2);
}

TEST_F(Shop, TheTokenShopStopsAtTheLimitAndHonoursAPick) {
  driver.tap("Home/shopTokenBtn");
  driver.expect(Type::ShopToken);
  driver.wait(0.5);
  EXPECT_TRUE(ui::Toggle(widget("ShopToken/panel1/Arena")).isOn());
  EXPECT_EQ(textOf("ShopToken/scroll/4/buyCountText"), "(1/1)");
  driver.tap("ShopToken/scroll/4/buyBtn");
  driver.expect(Type::ResultItemSelect);
  driver.wait(0.5);
  // The number of souls that a knight already owned turns into. The popup's sentence is built with
  // it, so a value of zero would make the check below say little.
  const int souls = HeroDataSet::GetConstModel()->duplicate_souls;
  ASSERT_GT(souls, 0);
  EXPECT_TRUE(text::contains(textOf("ResultItemSelect/descText"), Locale::getValue("SELECT.OWNED_HERO_SOULS", souls)));

  // The choice names the price and what comes, and takes nothing until it is confirmed.
  const auto offer = ShopDataSet::GetTokenModelList(ShopTokenModel::ShopTokenType::Arena).at(4);
  const int64_t coins = PlayerDataSet::playerResource()->GetResource(offer->costType).toLong();
  // A precondition: the sentence about owned knights fits only if the account has each knight that
  // the letter offers.
  for (const auto& listed : PickItemDataSet::GetHeroList(offer->reward_id))
    ASSERT_TRUE(HeroDataSet::IsActiveHero(listed->hero_id)) << "the veteran has every knight of the letter";
  // Read before the choice is made, because the pick popup is gone by the time the name is
  // compared with the confirmation.
  const std::string chosen = textOf("ResultItemSelect/scroll/0/nameText");
  driver.tap("ResultItemSelect/scroll/0");
  driver.tap("ResultItemSelect/selectBtn");
  driver.expect(Type::ShopPurchase);
  driver.wait(0.5);
  // The choice has been made, but no request may have left yet. Only the confirmation's own button
  // buys.
  EXPECT_THAT(driver.network().sentTo("shop/buy_token"), IsEmpty());
  EXPECT_TRUE(text::contains(ui::Text(widget("ShopPurchase/buyBtn/costText")).get(), std::to_string(offer->cost)));
  EXPECT_EQ(textOf("ShopPurchase/nameText"), chosen);
  EXPECT_EQ(textOf("ShopPurchase/extrasText"), Locale::getValue("STORE.OWNED_HERO_SOULS", souls));
  driver.tap("ShopPurchase/buyBtn");
  driver.expect(Type::RewardListHero);
  // Exactly one price is gone. The balance is compared with the one read before the choice, so a
  // charge at picking time would show as well.
  EXPECT_EQ(PlayerDataSet::playerResource()->GetResource(offer->costType).toLong(), coins - offer->cost);
}

// Every shop that sells a knight of the player's choice asks for the choice first, then for its price with the knight
// chosen, and takes nothing until the price is confirmed; then it takes exactly that price.
TEST_F(Shop, EveryShopsChoiceOfAKnightIsConfirmedWithItsPriceBeforeItIsBought) {
  // One row describes one shop: how to reach it, which button to press, what request and server
  // document belong to it and how to set its balance. The loop below runs the same steps for each
  // row, so another shop needs only another row.
  struct Case {
    const char* shop;
    std::function<void()> open;
    std::string row;       // the buy button of the choice
    const char* request;   // that buys it
    const char* document;  // of the balance, on the server
    const char* balance;
    std::function<void(int)> hold;  // gives the client this balance, as the shop's own reply would have
    int cost;
  };
  const auto seasonal = EventDataSet::GetSeasonalShopModelList(1);
  // Dereferenced at once to the offer itself, while the two other shops keep the iterator for
  // their row number. There is no check against the end for this one.
  const auto seasonalPick =
      *std::ranges::find_if(seasonal, [](const auto& row) { return row->rewardType == ResultItem::Target::PickHero; });
  const auto holiday = HolidayEventDataSet::GetShopModelList(1);
  const auto holidayPick =
      std::ranges::find_if(holiday, [](const auto& row) { return row->rewardType == ResultItem::Target::PickHero; });
  const auto floors = GVGDataSet::GetShopModelList();
  const auto floorPick =
      std::ranges::find_if(floors, [](const auto& row) { return row->reward_type == ResultItem::Target::PickHero; });
  ASSERT_NE(holidayPick, holiday.end());
  ASSERT_NE(floorPick, floors.end());
  // The festival's row waits for an objective. The server is told that it has been reached 100
  // times, and the mission page is then loaded so that the client learns of it. Done after the
  // shop is open, the row could still be locked.
  driver.server().run([&](sandbox::Call& call) { call.reach(std::string(enumName(seasonalPick->objective)), 100); });
  MissionLogic::Page({});
  const Case cases[] = {
      {"the festival's token shop",
       [&] {
         driver.tap("StageMain/eventsBtn");
         driver.tap("StageMain/seasonalEventBtn");
         driver.expect(Type::PopupSeasonalEvent);
         driver.tap("PopupSeasonalEvent/tabs/ShopToken");
       },
       fmt::format("PopupSeasonalEvent/tokenPanel/scroll/{}/buyBtn",
                   std::ranges::find(seasonal, seasonalPick) - seasonal.begin()),
       "event/seasonal_buy", "player_event_seasonal", "token",
       [](int tokens) { EventDataSet::playerEventSeasonal()->token = tokens; }, seasonalPick->cost},
      {"the holiday shop",
       [&] {
         driver.tap("StageMain/eventsBtn");
         driver.tap("StageMain/eventEntries/holidayEventShopBtn");
         driver.expect(Type::HolidayEventShop);
       },
       fmt::format("HolidayEventShop/scroll/{}/buyBtn", holidayPick - holiday.begin()), "holiday_event/buy",
       "player_holiday_event", "point", [](int points) { HolidayEventDataSet::GetPlayer(1)->point = points; },
       (*holidayPick)->cost},
      {"the floor battles' shop",
       [&] {
         GVGLogic::Page([] { UIManager::show(Type::GVGShop); });
         driver.expect(Type::GVGShop);
       },
       fmt::format("GVGShop/scroll/{}/buyBtn", floorPick - floors.begin()), "gvg/buy_shop", "player_gvg", "token",
       [](int tokens) { GVGDataSet::playerGVG()->token = tokens; }, (*floorPick)->cost},
  };
  for (const auto& [shop, open, row, request, document, balance, hold, cost] : cases) {
    SCOPED_TRACE(shop);
    // Holds seven more than the price, so that taking exactly the price can be told from emptying
    // the balance: a price of 30 starts at 37 and must end at 7.
    const int held = cost + 7;
    // The server's balance is set before the shop opens and the client's after it, so the client's
    // value is not overwritten by what the opening loads.
    driver.server().run([&](sandbox::Call& call) { call.state(document).set(balance, held); });
    open();
    driver.wait(0.5);
    hold(held);
    // Swipes at most ten times until the button can be tapped. The path is cut just after the word
    // scroll: from GVGShop/scroll/3/buyBtn it keeps GVGShop/scroll, which is the list to swipe.
    for (int swipes = 0; swipes < 10 && !driver.canTap(row); ++swipes)
      driver.swipe(row.substr(0, row.find("/scroll/") + 7), 1);
    driver.tap(row);
    driver.expect(Type::ResultItemSelect);
    driver.wait(0.5);
    const std::string chosen = textOf("ResultItemSelect/scroll/0/nameText");
    driver.tap("ResultItemSelect/scroll/0");
    driver.tap("ResultItemSelect/selectBtn");
    driver.expect(Type::ShopPurchase);
    driver.wait(0.5);
    // Checked between the choice and the purchase. The request's path belongs to one shop, so
    // earlier rounds cannot have filled the list.
    EXPECT_THAT(driver.network().sentTo(request), IsEmpty());
    EXPECT_TRUE(text::contains(textOf("ShopPurchase/buyBtn/costText"), ZUtil::commaNotation(cost)))
        << textOf("ShopPurchase/buyBtn/costText");
    EXPECT_EQ(textOf("ShopPurchase/nameText"), chosen);
    driver.tap("ShopPurchase/buyBtn");
    // Waits for the request itself and not for a popup, because the shops need not show the same
    // one afterwards. The second after it gives the server's answer time to arrive.
    driver.waitUntil([&] { return !driver.network().sentTo(request).empty(); }, request);
    driver.wait(1);
    EXPECT_EQ(serverDocument(driver, document)[balance].asInt(), held - cost);
    // Back to the voyage, through what the purchase showed.
    driver.tap("RewardListHero/closeBtn");
    driver.wait(0.5);
    // Closes whichever of the three shops this round had open, so that the next row starts from
    // the stage screen where its first tap expects to be.
    for (const Type screen : {Type::PopupSeasonalEvent, Type::HolidayEventShop, Type::GVGShop}) {
      if (UIManager::isActive(screen)) driver.back();
    }
    driver.wait(0.5);
  }
}

TEST_F(Shop, AWalletPaymentIsPolledUntilItEndsAndThePlayerCanAlwaysLeave) {
  struct Case {
    const char* reply;  // of the first poll; empty for a failed one
    bool pollsOn;
    bool canClose;
    bool delivers;
  };
  // One row gives the first poll's reply and what must follow: whether a second poll comes,
  // whether the close button works and whether the goods are asked for. A failed poll behaves like
  // status 4: polling goes on and the player may leave. Only status 2 keeps the popup shut.
  for (const auto& [reply, pollsOn, canClose, delivers] :
       {Case{R"({"status": 2})", true, false, false}, Case{R"({"status": 4})", true, true, false},
        Case{"", true, true, false}, Case{R"({"status": -1})", false, true, false},
        Case{R"({"status": 8})", false, true, true}}) {
    SCOPED_TRACE(reply);
    // Sets the network up afresh and opens the wait popup, then runs until one poll has been
    // answered. Called twice per case, because the second poll gets another status and would blur
    // what the close button does after the first.
    const auto round = [&] {
      driver.network().clearRules();
      driver.network().exchanges.clear();
      // Tests the first character, so an empty text selects the failing request. In the format
      // string the doubled braces stand for single ones: status 2 becomes a response object with
      // that status in it.
      if (*reply) {
        driver.network().script("in_app/check_payment",
                                {.status = 200, .body = fmt::format(R"({{"response": {}}})", reply)});
      } else {
        driver.network().fail("in_app/check_payment", 500);
      }
      // Scripted after the first reply and for the same path, so it answers the polls after the
      // first one.
      driver.network().script("in_app/check_payment", {.status = 200, .body = R"({"response": {"status": 3}})"});
      driver.network().script("in_app/after_payment", {.status = 200, .body = R"({"response": {}})"});
      PopupKaiaWalletWaitScreen::SetPaymentId("p1");
      UIManager::show(Type::KaiaWalletWaitPopup);
      // Long enough for one poll and too short for a second. The same wait again further down lets
      // the second come, or proves that none does.
      driver.wait(5.5);
      ASSERT_EQ(driver.network().sentTo("in_app/check_payment").size(), 1u);
      // A failed poll may bring up a message. It has to be closed, or it would lie over the button
      // that is tapped next.
      if (UIManager::isActive(Type::SystemPopup)) driver.tap("SystemPopup/yesBtn");
    };
    round();
    driver.wait(5.5);
    // Two polls in all where polling goes on, and still just the one where the first reply ended
    // it.
    EXPECT_EQ(driver.network().sentTo("in_app/check_payment").size(), pollsOn ? 2u : 1u);
    UIManager::hide(Type::KaiaWalletWaitPopup);
    driver.wait(0.5);

    round();
    driver.tap("KaiaWalletWaitPopup/btnClose");
    driver.wait(0.5);
    // Where the player may not leave yet, the tap on close has to leave the popup active, so the
    // expectation is the reverse of the flag.
    EXPECT_EQ(UIManager::isActive(Type::KaiaWalletWaitPopup), !canClose);
    // The request for the goods is sent once for the reply that ends the payment well, and never
    // for the other four cases.
    EXPECT_EQ(driver.network().sentTo("in_app/after_payment").size(), delivers ? 1u : 0u);
    UIManager::hide(Type::KaiaWalletWaitPopup);
    driver.wait(0.5);
  }
}

namespace {

/// The older page, which no screen type opens, and what its tabs show.
struct OlderPage {
  // Builds the page directly on the page layer, starting on the given type. The paths used by the
  // helpers are relative to the page's own root and not to a screen name.
  explicit OlderPage(ShopInAppModel::ShopInAppType type)
      : page(OlderShopPage::create(UIManager::layerNode(UI::Layer::Page), PageNewShopInAppScreen::MakeParam(type))) {}
  // Switches the page off at the end of the scope, so that it does not stay over whatever the
  // driver does next.
  ~OlderPage() { page.root().setActive(false); }

  ui::Node at(std::string_view path) const { return page.root().child(path); }
  std::string text(std::string_view path) const { return ui::Text(at(path)).get(); }
  // Sets the toggle itself in place of a tap at a position, so it works wherever the toggle stands
  // on the page.
  void turn(std::string_view toggle) const { ui::Toggle(at(toggle)).set(true); }

  // Asks for the five panels in a fixed order and keeps those in sight. Comparing the whole list
  // proves both that the right panel is up and that no other is left under it.
  std::vector<std::string> shownPanels() const {
    return filtered(std::vector<std::string>{"panelSpecial", "panelPackage", "panelCash", "panelLimit", "panelSkin"},
                    [this](const std::string& panel) { return at(panel).isShown(); });
  }
  /// The names of the costumes listed under `list`.
  std::vector<std::string> costumes(std::string_view list) const {
    // Goes through the shown children only, since slots handed back to the pool stay in the tree
    // hidden.
    return mapped(filtered(at(list).children(), &ui::Node::isShown),
                  [](const ui::Node& slot) { return ui::Text(slot.child("nameText")).get(); });
  }

  UIBase& page;
};

}  // namespace

TEST_F(Shop, TheOlderPageShowsTheTabsOwnPanelAndSellsCostumesOnTheFifth) {
  const OlderPage older(ShopInAppModel::ShopInAppType::Special);
  driver.wait(0.5);
  // The page opened on the type it was given, without any toggle being turned.
  EXPECT_THAT(older.shownPanels(), ElementsAre("panelSpecial"));
  EXPECT_EQ(older.text("group[0]/titleText"), Locale::get("SHOP_IN_APP_205"));
  EXPECT_EQ(older.text("group[0]/package1[0]/countText"), "3/3 left");
  EXPECT_FALSE(older.at("objEmpty").isShown());
  EXPECT_TRUE(text::contains(older.text("dailyTimeText"), ":"));

  // Nothing of this page fills the packages, the diamonds or the limited offers.
  struct Case {
    const char* tab;
    const char* panel;
    bool saysEmpty;  // the page's own mark; the diamonds have one of their own
  };
  // For the diamonds the page's own mark stays hidden although the panel holds nothing, so the
  // flag is compared per tab and not expected to be on throughout.
  for (const auto& [tab, panel, saysEmpty] :
       {Case{"tabs/Package", "panelPackage", true}, Case{"tabs/Cash", "panelCash", false},
        Case{"tabs/Limit", "panelLimit", true}}) {
    SCOPED_TRACE(tab);
    older.turn(tab);
    driver.wait(0.2);
    EXPECT_THAT(older.shownPanels(), ElementsAre(panel));
    EXPECT_EQ(older.at("objEmpty").isShown(), saysEmpty);
  }

  older.turn("tabs/Skin");
  driver.wait(0.3);
  EXPECT_THAT(older.shownPanels(), ElementsAre("panelSkin"));
  EXPECT_FALSE(older.at("objEmpty").isShown());
  // The filter belongs to the knights' costumes. It is hidden on the opening list, appears with
  // that toggle and goes again with the captain's.
  EXPECT_FALSE(older.at("panelSkin/filter").isShown());
  EXPECT_EQ(older.text("skinGroup[0]/titleText"), Locale::get("SHOP_SKIN_4")) << "the limited bundle, in its group";
  EXPECT_EQ(older.text("SlotNewPackageGroup[0]/titleText"), Locale::get("SHOP_IN_APP_203"))
      << "and the catalogue's costume package";
  shot("older_shop_looks");

  older.turn("panelSkin/heroSkinToggle");
  driver.wait(0.3);
  EXPECT_TRUE(older.at("panelSkin/filter").isShown());
  EXPECT_THAT(older.costumes("heroSkinTr"), ElementsAre(ResultItemUtil::GetName(ResultItem::Target::HeroSkin, 100102),
                                                        ResultItemUtil::GetName(ResultItem::Target::HeroSkin, 100202)));
  older.turn("panelSkin/filter/roleToggleGroup/Tanker");
  driver.wait(0.3);
  // Of the two costumes above, the filter leaves the one of the second knight. This narrows the
  // list that is already open.
  EXPECT_THAT(older.costumes("heroSkinTr"), ElementsAre(ResultItemUtil::GetName(ResultItem::Target::HeroSkin, 100202)))
      << "only the tanker's";
  older.turn("panelSkin/captainSkinToggle");
  driver.wait(0.3);
  EXPECT_FALSE(older.at("panelSkin/filter").isShown());
  EXPECT_THAT(older.costumes("captainSkinTr"),
              ElementsAre(ResultItemUtil::GetName(ResultItem::Target::CaptainSkin, 1)));
  EXPECT_THAT(older.costumes("heroSkinTr"), IsEmpty()) << "handed back to its pool";

  older.turn("panelSkin/limitToggle");
  driver.wait(0.3);
  // Back on the limited list, the bundle goes through its own popup. Once it is bought, the
  // player's row for shop entry 4 has none remaining.
  ui::Button(older.at("skinGroup[0]/skinPackage[0]/buyBtn")).invoke();
  driver.expect(Type::ShopSkinPurchasePackage);
  driver.tap("ShopSkinPurchasePackage/buyBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(ShopDataSet::GetPlayerShopSkin(4)->remain_count, 0);
}

// A costume package whose look the player already has is sold out to him: its Purchase says that there is none left,
// as the other sold-out cards do, and asks the store for nothing. Not owned, the same tap starts the purchase.
TEST_F(Shop, ACostumePackageWhoseLookIsOwnedSaysThereIsNoneLeft) {
  // Looks for a costume package that is both on sale and shown, so the test does not depend on a
  // fixed product id.
  const auto entries = filtered(InAppDataSet::GetAllInAppModelList(), [](const auto& entry) {
    return entry->productType() == InAppProductType::Skin && entry->isAvailable() && entry->isView();
  });
  ASSERT_FALSE(entries.empty());
  const auto& entry = entries.front();
  Ref<HeroSkinModel> skin;
  for (const auto& item : entry->shopInAppProductModel()->itemModelList()) {
    // Keeps the first costume among the package's items; later ones are skipped because the
    // reference is already set.
    if (!skin && item->rewardType == ResultItem::Target::HeroSkin) skin = HeroDataSet::GetHeroSkin(item->reward_id);
  }
  ASSERT_TRUE(skin);
  const auto hero = HeroDataSet::getHero(skin->hero_id);
  // The first round needs a look that is not owned yet, or both rounds would test the same state.
  ASSERT_TRUE(hero && !hero->IsHaveSkin(skin->skin_id));
  const std::string title = Locale::get(fmt::format("SHOP_IN_APP_{}", entry->product_id));
  for (const bool isOwned : {false, true}) {
    SCOPED_TRACE(isOwned ? "owned" : "not owned");
    // Gives the look to the client's hero only, without a purchase. It is done before the shop
    // opens, since the slot reads the ownership when it is drawn.
    if (isOwned) hero->skinList.push_back(skin->skin_id);
    open();
    std::string slot;
    // The package may stand under any of these tabs, so they are searched in turn by title. Once
    // found, the slot's path is set and the next round breaks off, which leaves the right tab
    // open.
    for (const char* tab : {"Cash", "Limit", "Package", "Special"}) {
      if (!slot.empty()) break;
      driver.tap(fmt::format("ShopInApp/tabs/{}", tab));
      driver.wait(0.3);
      const auto names = listed();
      const int at = indexOf(names, title);
      if (at < 0) continue;
      // The search ended with the list at the top, so it is scrolled again to where the title was
      // found.
      ui::ScrollView(widget("ShopInApp/scroll")).setProgress(static_cast<float>(at) / std::max(countOf(names) - 1, 1));
      driver.wait(0.2);
      slot = fmt::format("ShopInApp/scroll/{}", at);
    }
    ASSERT_NE(slot, "") << title;
    EXPECT_EQ(widget(slot).number("look"), isOwned ? 2 : 0);
    toasts.clear();
    // Requests of the earlier round would still be in the record and would spoil the count below.
    driver.network().exchanges.clear();
    driver.tap(slot + "/buyBtn");
    driver.wait(0.5);
    EXPECT_EQ(toasts, isOwned ? std::vector{Locale::get("SERVER_lack_count")} : std::vector<std::string>{});
    // An owned look stops before the store's check: no request and one toast. Not owned, the check
    // goes out once and no toast is shown.
    EXPECT_EQ(driver.network().sentTo("in_app/check_in_app").size(), isOwned ? 0u : 1u);
    // Only the round that starts a purchase has this popup. It is declined, so the look is still
    // not bought when the second round begins.
    if (UIManager::isActive(Type::StandIn)) driver.tap("StandIn/declineBtn");
    driver.wait(0.3);
    driver.back();
    driver.wait(0.5);
  }
  // Takes the look out again, since it was added by hand.
  std::erase(hero->skinList, skin->skin_id);
}

TEST_F(Shop, TheOlderPageOfTheChinaBuildSellsOnlyPackagesAndLooks) {
  // Sets the build type and keeps the former one in one step. The page is made inside a block of
  // its own, so it is switched off before the type is put back.
  const auto kept = std::exchange(Setting::buildType, SettingInfo::BuildType::china);
  {
    const OlderPage older(ShopInAppModel::ShopInAppType::Cash);
    driver.wait(0.5);
    // Reads the names of the tab objects in sight, so a tab that is merely empty but still shown
    // would fail.
    EXPECT_THAT(mapped(filtered(older.at("tabs").children(), &ui::Node::isShown),
                       [](const ui::Node& tab) { return tab.object().name; }),
                ElementsAre("Package", "Skin"));
    EXPECT_FALSE(older.at("objEnum").isShown());
    // The page was asked for diamonds, which this build does not have, and falls back on the
    // packages.
    EXPECT_THAT(older.shownPanels(), ElementsAre("panelPackage")) << "whatever tab was asked for";
    EXPECT_TRUE(older.at("panelPackage/routineToggle").isShown());
    EXPECT_FALSE(older.at("panelPackage/growthToggle").isShown());
  }
  Setting::buildType = kept;
}

TEST_F(Shop, TheOlderFirstPurchasePopupNamesWhatItsButtonWouldDo) {
  UIBase& popup = OlderShopPage::createFirstPurchase(UIManager::layerNode(UI::Layer::Popup));
  // This account made no purchase in the test, and the button offers the way to the shop.
  EXPECT_EQ(ui::Text(popup.root().child("shopBtn")).get(), Locale::get("STORE.SHORTCUT_TO_STORE"));
  popup.root().setActive(false);
}

TEST_F(Shop, AContentsOfferIsRecalledOnceEightHoursIntoItsSaleAndAgainAfterSixteen) {
  // The first paid purchase is what opens the rush crate, and with it the offer that will be
  // recalled.
  buyTheFirstPackAndOpenAgain();
  EXPECT_THAT(listed(), testing::Contains("Engineer's rush crate"));
  driver.tap("ShopInApp/closeBtn");
  // Right after the purchase nothing may be recalled; the first phase begins eight hours later.
  driver.wait(2);
  EXPECT_FALSE(UIManager::isActive(Type::ShopInAppInducePurchase));
  // Two waits of eight hours reach the marks of eight and of sixteen hours after the sale began.
  for (const double hours : {8.0, 8.0}) {
    // Takes seconds: 8 hours are 28,800. The game is suspended meanwhile, so the recall has to
    // come on waking up.
    driver.suspend(hours * 3600);
    driver.expect(Type::ShopInAppInducePurchase, 5);
    EXPECT_FALSE(textOf("ShopInAppInducePurchase/periodText1").empty());
    driver.tap("ShopInAppInducePurchase/closeBtn");
    driver.wait(2);
    EXPECT_FALSE(UIManager::isActive(Type::ShopInAppInducePurchase)) << "once a phase";
  }
}

TEST_F(Shop, TheTokenShopsInAppSlotBuysByTheShopsRoad) {
  open();
  // Puts the older token slot under the shop's list by hand for entry 102. Nothing of it is bought
  // yet, so it reads 0 of 3.
  auto& slot = OlderShopPage::createTokenDiaSlot(widget("ShopInApp/scroll"), 102);
  EXPECT_EQ(ui::Text(slot.root().child("buyCountText")).get(), "(0/3)");
  // Invoked directly, because the slot has been placed into a list that was not laid out for it.
  ui::Button(slot.root().child("buyBtn")).invoke();
  driver.tap("ShopInAppPurchasePackage/buyBtn");
  driver.expect(Type::RewardList);
  EXPECT_THAT(paths(), ElementsAre("in_app/check_in_app", "in_app/buy_red")) << "checked before it is bought";
  // Switched off, since the slot was added to a list that the shop itself manages.
  slot.root().setActive(false);
}

// A shop that the server has closed is greyed on the bar, and its page opens all the same.
TEST_F(Shop, TheShopTabLooksClosedWhileTheServerClosesTheShopAndStillOpensIt) {
  // Asked first, so the check further down shows a change and not a state that was there from the
  // start.
  EXPECT_TRUE(widget("BottomMenu/inappBtn").flag("available"));
  // Writes the setting as the server would send it. The publish after it makes the bar draw itself
  // again; without it the button would keep its old look.
  Setting::setServerSettings(Json::parse(R"([{"key": "is_inapp_shop_open", "value": "0"}])"));
  MM::pub(MM::Key::TutorialUpdate);
  driver.wait(0.2);
  EXPECT_TRUE(widget("BottomMenu/inappBtn").isShown());
  EXPECT_FALSE(widget("BottomMenu/inappBtn").flag("available"));
  // The helper expects the shop to come up, so this call is itself the check that the greyed
  // button still leads there.
  open();
}

TEST_F(Shop, TheEventFormsOfThePurchasePopupPriceInTheirOwnTokens) {
  struct Case {
    ResultItem::Target costType;
    std::string_view icon;
  };
  for (const auto& [costType, icon] : {Case{ResultItem::Target::Cash, "icon_resultitem_0"},
                                       Case{ResultItem::Target::ShortEventToken, "icon_resultitem_2200"}}) {
    // The row is made by hand and belongs to no shop, which lets one popup be tried with two
    // currencies while the reward and price stay the same.
    auto row = makeRef<EventShortShopModel>();
    row->short_event_id = 1;
    row->reward_type = ResultItem::Target::Essence;
    row->reward_amount = 100;
    row->cost_type = costType;
    row->cost = 50;
    int bought = 0;
    UIManager::show(Type::ShopPurchase, PopupShopPurchaseScreen::MakeParam(row, [&] { ++bought; }));
    driver.wait(0.5);
    // The cost text holds the icon's name as markup, so the currency can be told from the text
    // alone.
    EXPECT_TRUE(text::contains(ui::Text(widget("ShopPurchase/buyBtn/costText")).get(), icon)) << icon;
    driver.tap("ShopPurchase/buyBtn");
    driver.wait(0.5);
    // The popup hands the purchase on to its callback exactly once and closes. Whether the player
    // can pay is not part of this test.
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(UIManager::isActive(Type::ShopPurchase));
  }
}

// The confirmation's sentence says how many come, as the guild's three recruit tickets for its coins.
TEST_F(Shop, ThePurchaseSentenceCountsWhatComes) {
  const auto rows = ShopDataSet::GetTokenModelList(ShopTokenModel::ShopTokenType::Guild);
  // Looks the row up by its amount of three, so the sentence has a count to show. The check
  // against the end comes before the iterator is used.
  const auto tickets = std::ranges::find_if(rows, [](const auto& row) { return row->reward_value == 3; });
  ASSERT_NE(tickets, rows.end());
  UIManager::show(Type::ShopPurchase, PopupShopPurchaseScreen::MakeParam(*tickets, {}));
  driver.wait(0.5);
  const auto name = ResultItemUtil::GetName((*tickets)->rewardType, (*tickets)->reward_id);
  // The expected sentence is put together from the row's own values: currency, price and the name
  // followed by x3. A changed table then needs no change here.
  EXPECT_EQ(textOf("ShopPurchase/descText"),
            Locale::getValue("STORE.PURCHASE_DESC", ResultItemUtil::GetName((*tickets)->costType, 0),
                             std::to_string((*tickets)->cost), name + " x3"));
}

// A token shop's costume offer names a knight; the confirmation shows and names that knight's ghost look, and its
// sentence says the same name, as the shop's row does.
TEST_F(Shop, ATokenShopsCostumeIsConfirmedAsItsKnightsGhostLook) {
  const int ghost = SoulDungeonDataSet::constModel()->ghost_skin_id;
  // The look is found by hero and skin number, and its idx is the id that names go by.
  const auto skin = HeroDataSet::getHeroSkin(1001, ghost);
  ASSERT_TRUE(skin);
  const std::string name = ResultItemUtil::GetName(ResultItem::Target::HeroSkin, skin->idx);
  // Looks are numbered as the hero times 100 plus the skin, so 1001 * 100 = 100100 is the knight's
  // own look. If both had the same name, the checks below could not tell them apart.
  ASSERT_NE(name, ResultItemUtil::GetName(ResultItem::Target::HeroSkin, 1001 * 100))
      << "the ghost is a look of its own";
  auto row = makeRef<ShopTokenModel>();
  row->shopType = ShopTokenModel::ShopTokenType::SoulDungeon;
  row->rewardType = ResultItem::Target::HeroSkin;
  // The offer names the hero, 1001, and not a look's id. The popup and the slot must both turn it
  // into the ghost look by themselves.
  row->reward_id = 1001;
  row->reward_value = 1;
  row->costType = ResultItem::Target::SoulCoin;
  row->cost = 300;
  UIManager::show(Type::ShopPurchase, PopupShopPurchaseScreen::MakeParam(row, {}));
  driver.wait(0.5);
  EXPECT_EQ(textOf("ShopPurchase/nameText"), name);
  EXPECT_TRUE(text::contains(textOf("ShopPurchase/descText"), name)) << textOf("ShopPurchase/descText");
  // Compares the keys of the pictures, which tells that the same picture is used without looking
  // at pixels.
  EXPECT_EQ(ui::Image(widget("ShopPurchase/slotReward/iconImage")).get().key(),
            ResourceManager::getHeroThumbnail(1001, ghost).key());
  driver.tap("ShopPurchase/closeBtn");
  driver.wait(0.5);

  // The shop's row is made alone and called in the order that a list would use: create, then
  // activate with the offer.
  auto& slot = widget("StageMain").spawn<SlotShopToken>("shop/SlotShopToken");
  slot.OnCreate();
  slot.OnActivate(SlotShopToken::MakeParam(row));
  EXPECT_EQ(ui::Text(slot.root().child("nameText")).get(), name) << "the shop's row";
  EXPECT_EQ(ui::Image(slot.root().child("slotReward/iconImage")).get().key(),
            ResourceManager::getHeroThumbnail(1001, ghost).key());
  // The slot was spawned into the stage screen by this test and so is removed by it too.
  slot.object().destroy();
}

TEST_F(Shop, ARepeatPurchaseStepOpensWithPurchasesOnTwoGameDaysAndPaysOnce) {
  const auto buyPouch = [&] {
    InAppLogic::AfterCheck(InAppDataSet::GetInAppModel(1));
    driver.tap("StandIn/confirmBtn");
    driver.expect(Type::RewardList);
    driver.back();
    driver.wait(0.5);
  };
  // Looks the step up at each call, since a purchase may replace the player's data and a kept
  // reference could show the old state.
  const auto firstStep = [] { return InAppDataSet::GetPlayerShopRepeatPurchaseMission(1, 1); };
  ASSERT_TRUE(firstStep());
  // The rest of the test counts on two days. With another number the states expected below would
  // not fit.
  ASSERT_EQ(firstStep()->objective_value, 2);

  buyPouch();
  buyPouch();  // the same game day counts once
  EXPECT_EQ(InAppDataSet::playerShopRepeatPurchase()->reward_day, 1);
  EXPECT_EQ(firstStep()->state, MissionModel::MissionState::Ready);

  // A whole day passes in the game's time, which makes the next purchase fall on another game day
  // and lifts the count from 1 to 2.
  driver.suspend(sandbox::SecondsPerDay);
  driver.wait(1);
  buyPouch();
  EXPECT_EQ(InAppDataSet::playerShopRepeatPurchase()->reward_day, 2);
  ASSERT_EQ(firstStep()->state, MissionModel::MissionState::CanClear);

  const int64_t cash = PlayerDataSet::playerCash()->totalCash();
  InAppLogic::ClearRepeatPurchaseMission(1, 1, {});
  driver.wait(1);
  EXPECT_EQ(firstStep()->state, MissionModel::MissionState::Clear);
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), cash + 500);
  // Clears the same step a second time. The balance must stay at one payment of 500, whatever
  // message the refusal brings.
  InAppLogic::ClearRepeatPurchaseMission(1, 1, {});
  driver.wait(1);
  // The refusal may show a message, which would otherwise stay up at the end of the test.
  if (UIManager::isActive(Type::SystemPopup)) driver.tap("SystemPopup/yesBtn");
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), cash + 500);
}

TEST_F(Shop, TheNewShopDrawsEachProductFromItsPictureAndTheOlderLookDiamondsFromTheirPile) {
  struct Case {
    const char* settings;  // empty for what the server sends
    std::string_view pack, gift;
  };
  // The first row uses the settings as they came, and the second switches the new look off. This
  // order is needed, because the settings stay changed for the rest of the test.
  for (const auto& [settings, pack, gift] :
       {Case{"", "inapp_ver2/pack_1.jpg", "inapp_ver2/pack_9.jpg"},
        Case{R"([{"key": "is_inapp_shop_open", "value": "1"}, {"key": "is_inapp_new", "value": "0"}])",
             "base_point/image_inapp_dia_1", "resultreward/icon_resultitem_0"}}) {
    SCOPED_TRACE(pack);
    if (*settings) Setting::setServerSettings(Json::parse(settings));
    open();
    driver.tap("ShopInApp/tabs/Cash");
    driver.wait(0.5);
    // Group 0 holds the diamond packs, and item 2 of group 2 is the free gift. Each look takes
    // these two from different sources, so both are compared.
    EXPECT_EQ(ui::Image(widget("ShopInApp/group[0]/item[0]/iconImage")).get().key(), pack) << "a diamond pack";
    EXPECT_EQ(ui::Image(widget("ShopInApp/group[2]/item[2]/iconImage")).get().key(), gift) << "free diamonds";
    driver.tap("ShopInApp/closeBtn");
    driver.wait(0.5);
  }
}

TEST_F(Shop, EveryProductHasThePicturesOfBothLooks) {
  // Goes through the whole catalogue, whether a product is on sale now or not, so a missing
  // picture is found before its sale begins.
  for (const auto& entry : InAppDataSet::GetAllInAppModelList()) {
    const auto product = entry->shopInAppProductModel();
    ASSERT_TRUE(product) << entry->id;
    EXPECT_TRUE(ResourceManager::findSprite(AtlasName::INAPP, product->new_banner_key)) << product->new_banner_key;
    // Only diamond packs have a pile in the older look, so the second picture is asked for these
    // alone. Its name ends in the product's id.
    if (product->productType == InAppProductType::Cash) {
      EXPECT_TRUE(ResourceManager::findSprite(AtlasName::BASE_POINT, fmt::format("image_inapp_dia_{}", product->id)))
          << product->id;
    }
  }
}

TEST_F(Shop, TheStarryCoastShopShowsAndSpendsTheCoastCoinsThatTheServerKeeps) {
  const auto shown = [] { return textOf("ShopToken/objEnum/valueText"); };
  // Formats the expected amount with the same function that the game uses, so the check is about
  // the number and not about its spelling.
  const auto amount = [](int64_t coins) { return ResultItemUtil::getAmountStr(ResultItem::Target::CoastCoin, coins); };
  const int64_t coins = held("player_starry_coast", "coast_coin");
  // One purchase below costs 100, so the account has to hold at least that.
  ASSERT_GE(coins, 100);
  driver.tap("Home/shopTokenBtn");
  driver.expect(Type::ShopToken);
  driver.tap("ShopToken/panel1/StarryCoast");
  driver.wait(0.5);
  EXPECT_EQ(shown(), amount(coins));
  EXPECT_EQ(textOf("ShopToken/scroll/0/buyCountText"), "(5/5)");

  driver.tap("ShopToken/scroll/0/buyBtn");
  driver.expect(Type::MultiPayItem);
  driver.tap("MultiPayItem/buyBtn");
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  driver.wait(0.5);
  // The price has to be gone in three places: the server's document, the client's resource and the
  // counter on the screen. The popup opens at one, so one purchase is made without touching the
  // slider.
  EXPECT_EQ(held("player_starry_coast", "coast_coin"), coins - 100);
  EXPECT_EQ(PlayerDataSet::playerResource()->GetResource(ResultItem::Target::CoastCoin), BBNumber(coins - 100));
  EXPECT_EQ(shown(), amount(coins - 100));
  EXPECT_EQ(textOf("ShopToken/scroll/0/buyCountText"), "(4/5)");
}

namespace {

/// An onestore build whose store has not been connected yet, for as long as it lives.
struct OnestoreBuild {
  // When this body runs, the members below have already been set: the build type is changed and
  // the old store is safely moved aside. Only then is the fresh store put into the free place.
  OnestoreBuild() { platform::services().store = std::move(platform::desktopServices().store); }
  // Puts the build type and the former store back. Whatever used the fresh store must be finished
  // by then, since assigning here destroys it.
  ~OnestoreBuild() {
    Setting::buildType = kept;
    platform::services().store = std::move(store);
  }

  // Initialised before the store below, because members are set in the order in which they are
  // declared.
  SettingInfo::BuildType kept = std::exchange(Setting::buildType, SettingInfo::BuildType::onestore);
  std::unique_ptr<platform::Store> store = std::move(platform::services().store);
};

}  // namespace

TEST_F(Shop, TheOlderPageOfTheOnestoreBuildPricesNothingUntilItsStoreIsConnected) {
  // Declared before the page, so the changed build and store last until the end of the test. The
  // page must be created while they are in place.
  const OnestoreBuild build;
  UIBase& page = OlderShopPage::create(UIManager::layerNode(UI::Layer::Page),
                                       PageNewShopInAppScreen::MakeParam(ShopInAppModel::ShopInAppType::Special));
  const ui::Node root = page.root();
  driver.expect(Type::StandIn);
  // Uses find, which may come back empty, since the group is expected not to exist at all. Hidden
  // would not be enough here.
  EXPECT_FALSE(root.find("group[0]")) << "nothing is priced before the store answers";
  EXPECT_FALSE(root.child("objEmpty").isShown()) << "nothing is said to be off sale while the store is asked";
  // The first answer is a refusal: the page says that the store failed, but not that there is
  // nothing on sale, and the loading overlay is gone.
  driver.tap("StandIn/declineBtn");
  driver.wait(0.5);
  EXPECT_TRUE(root.child("storeFailedObj").isShown());
  EXPECT_FALSE(root.child("objEmpty").isShown());
  EXPECT_FALSE(LoadingManager::GetNowLoading());
  ui::Toggle(root.child("tabs/Skin")).set(true);
  driver.wait(0.3);
  EXPECT_TRUE(root.child("skinGroup[0]").isShown()) << "costumes are not sold through the store";
  // Going back to the offers asks the store again, since the first attempt did not connect. It is
  // declined once more so that the retry button can be tried.
  ui::Toggle(root.child("tabs/Special")).set(true);
  driver.expect(Type::StandIn);
  driver.tap("StandIn/declineBtn");
  driver.wait(0.5);

  ui::Button(root.child("storeRetryBtn")).invoke();
  driver.expect(Type::StandIn);
  // The page is left while the question is still open, and the answer comes afterwards. The page
  // must then not build its offers, although the connection itself succeeds.
  page.onDeactivate();
  driver.tap("StandIn/confirmBtn");
  driver.wait(0.5);
  EXPECT_FALSE(root.find("group[0]")) << "the answer came for a page no longer shown";

  // Shown again, the page finds the store connected: no question comes up, the failure mark is
  // gone and the prices are there.
  page.onActivate(PageNewShopInAppScreen::MakeParam(ShopInAppModel::ShopInAppType::Special));
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::StandIn)) << "the store stays connected";
  EXPECT_FALSE(root.child("storeFailedObj").isShown());
  EXPECT_EQ(ui::Text(root.child("group[0]/package1[0]/buyBtn/costText")).get(), "US$9.99");
  page.root().setActive(false);
}

TEST_F(Shop, ThePurchaseRoadRefusesOnTheFirstOfItsThreeChecksToFail) {
  // Two ids that the test gives its own entries. Only the first gets a purchase count, which
  // reaches the limit of 2 set below.
  constexpr int BoughtOut = 9901, Untouched = 9902;
  InAppDataSet::updateInappUser(
      Json::parse(fmt::format(R"({{"inapp_user": [{{"shop_inapp_id": {}, "buy_count": 2}}]}})", BoughtOut)));
  const auto now = static_cast<int64_t>(engine::Clock::wallTime());
  struct Case {
    bool boughtOut, closed, locked;
    const char* refusal;  // null when it passes to the server's check
  };
  // The cases overlap on purpose: bought out, closed and locked at once reports the lack of count,
  // and closed and locked reports the time. So the order is count, then time, then objective.
  for (const auto& [boughtOut, closed, locked, refusal] :
       {Case{true, true, true, "SERVER_lack_count"}, Case{true, false, false, "SERVER_lack_count"},
        Case{false, true, true, "SERVER_inapp_no_valid_time"}, Case{false, true, false, "SERVER_inapp_no_valid_time"},
        Case{false, false, true, "SERVER_inapp_lack_objective_count"}, Case{false, false, false, nullptr}}) {
    SCOPED_TRACE(fmt::format("bought out {}, closed {}, locked {}", boughtOut, closed, locked));
    auto entry = makeRef<ShopInAppModel>();
    entry->id = boughtOut ? BoughtOut : Untouched;
    entry->key = "pouch";
    entry->buy_count = 2;
    entry->refreshType = ShopInAppModel::InappRefreshType::Limited;
    // Closed means a sale that ran from two hours ago until one hour ago. Open means one that
    // began a minute ago and lasts another hour, so the time spent in the test cannot end it.
    entry->start_at = closed ? now - 7200 : now - 60;
    entry->end_at = closed ? now - 3600 : now + 3600;
    entry->objective = MissionModel::Objective::StageClearBest;
    // 1 << 30 is 1,073,741,824, far beyond any stage that the account could have cleared, while 0
    // is met from the start.
    entry->objective_value = locked ? 1 << 30 : 0;
    toasts.clear();
    driver.network().exchanges.clear();
    InAppRoad::BuyPaid(entry);
    driver.wait(0.5);
    if (refusal) {
      EXPECT_THAT(toasts, ElementsAre(Locale::get(refusal)));
      // A refusal stays on the client: the toast is shown and no request goes out.
      EXPECT_THAT(paths(), IsEmpty());
    } else {
      EXPECT_THAT(toasts, IsEmpty());
      EXPECT_THAT(paths(), ElementsAre("in_app/check_in_app"));
      // The one case that passes leads on to payment. It is declined, as nothing is to be bought
      // here.
      driver.tap("StandIn/declineBtn");
      driver.wait(0.5);
    }
  }
}

TEST_F(Shop, TheMileageWheelRestsWithTheServersSectorUnderItsPointer) {
  UIManager::show(Type::MileageRoulette);
  driver.expect(Type::MileageRoulette);
  driver.wait(0.5);
  // Of the sectors' rewards, the one nearest the pointer above the wheel.
  const auto underPointer = [] {
    int nearest = -1;
    float highest = 1e9f;
    for (int sector = 0; sector < 8; ++sector) {
      const auto box = widget(fmt::format("MileageRoulette/sectors/{}", sector)).bounds();
      if (box.y + box.height / 2 < highest) {
        highest = box.y + box.height / 2;
        nearest = sector;
      }
    }
    return nearest;
  };
  for (int slotId = 1; slotId <= 8; ++slotId) {
    // Lets the real reply come and changes only its slot number, so each of the eight sectors gets
    // its turn in place of a random one.
    driver.network().spoil("shop/mileage_roulette", [slotId](engine::HttpReply& reply) {
      Json body = Json::parse(reply.body);
      body.edit("response").set("roulette_slot_id", slotId);
      reply.body = body.dump();
    });
    driver.tap("MileageRoulette/confirmBtn");
    // Allows up to six seconds, because the wheel has to come to rest before it shows the rewards.
    driver.expect(Type::RewardList, 6);
    // The server counts slots from 1 and the nodes are numbered from 0, so slot 3 must rest as
    // sector 2.
    EXPECT_EQ(underPointer(), slotId - 1) << "the server's slot " << slotId;
    driver.tap("RewardList/closeBtn");
    driver.wait(0.3);
  }
  shot("mileage_wheel");
}

// The wheel turns to one spin's sector and then shows that spin's rewards: no second spin starts while it turns, even
// when its overlay has been lifted by another screen meanwhile.
TEST_F(Shop, TheMileageWheelSpinsOnceAtATimeAndShowsThatSpinsRewards) {
  UIManager::show(Type::MileageRoulette);
  driver.expect(Type::MileageRoulette);
  driver.wait(0.5);
  driver.tap("MileageRoulette/confirmBtn");
  // Waits until the spin has really been sent, then a second more, so the next steps happen while
  // the wheel turns.
  driver.waitUntil([&] { return !driver.network().sentTo("shop/mileage_roulette").empty(); }, "the spin");
  driver.wait(1);
  // Takes the overlay away as another screen might do. Without it the second tap can reach the
  // button, and the wheel itself has to refuse it.
  LoadingManager::endLoading(LoadingManager::LoadingType::Transparent);
  driver.tap("MileageRoulette/multiBtn");
  driver.expect(Type::RewardList, 6);
  // One request, although a second button was tapped, and the rewards that come are those of the
  // first spin.
  EXPECT_EQ(driver.network().sentTo("shop/mileage_roulette").size(), 1u);
  EXPECT_EQ(widget("RewardList/scroll").number("count"), 1) << "the single spin's reward";
}

TEST_F(Shop, TheOfferAndDiamondPopupsDrawTheProductsOwnPicture) {
  // A package whose contents are its reward, so that it has no reward icon of its own to show.
  const auto bundle = InAppDataSet::GetInAppModel(204);
  ASSERT_TRUE(bundle);
  // The model is shared by the whole game, so the banner type is changed for this test and set
  // back to 0 in its last line.
  bundle->banner_type = 2;
  struct Case {
    Type popup;
    Param param;
    const char* icon;
    const char* picture;
  };
  // The two popups keep their picture in nodes of different names, so each row gives the path
  // along with the expected key.
  for (const auto& [popup, param, icon, picture] :
       {Case{Type::ShopInAppInducePurchase, PopupNewInAppInducePurchaseScreen::MakeParam(204, {}, {}, false),
             "ShopInAppInducePurchase/iconImage2", "inapp_ver2/pack_204.jpg"},
        Case{Type::ShopInAppPurchaseDia, PopupShopInAppPurchaseScreen::MakeParam(1, {}),
             "ShopInAppPurchaseDia/iconImage", "inapp_ver2/pack_1.jpg"}}) {
    SCOPED_TRACE(picture);
    UIManager::show(popup, param);
    driver.expect(popup);
    driver.wait(0.3);
    EXPECT_EQ(ui::Image(widget(icon)).get().key(), picture);
    UIManager::hide(popup);
    driver.wait(0.5);
  }
  bundle->banner_type = 0;
}

TEST_F(Shop, APurchasePopupStartsThePurchaseWhileStillOpenAndThenCloses) {
  for (const auto& [popup, entry] : {std::pair{Type::ShopInAppPurchaseDia, 1}, {Type::ShopInAppPurchasePackage, 204}}) {
    SCOPED_TRACE(enumName(popup));
    // Records at each call whether the popup was open at that moment. One entry of true therefore
    // proves two things: the callback ran once, and it ran before the close.
    std::vector<bool> openWhenCalled;
    // The popup's type is captured by value, the list and the rest by reference, so the callback
    // does not depend on the loop's own variable.
    UIManager::show(popup, PopupShopInAppPurchaseScreen::MakeParam(
                               entry, [&, popup] { openWhenCalled.push_back(UIManager::isActive(popup)); }));
    driver.expect(popup);
    driver.tap(enumName(popup) + "/buyBtn");
    EXPECT_THAT(openWhenCalled, ElementsAre(true));
    EXPECT_FALSE(UIManager::isActive(popup));
  }
}

TEST_F(Shop, TheCostumeInfoPopupShowsTheLookThatAnOfferSells) {
  // Offer 3 sells a look of the captain. The name must be that of the look, and he is the figure
  // who wears it.
  UIManager::show(Type::PopupShopSkinInfo, PopupShopSkinInfoScreen::MakeParam(ShopDataSet::GetSkinModel(3)));
  driver.expect(Type::PopupShopSkinInfo);
  driver.wait(0.3);
  EXPECT_EQ(textOf("PopupShopSkinInfo/nameText"), ResultItemUtil::GetName(ResultItem::Target::CaptainSkin, 1));
  EXPECT_TRUE(widget("PopupShopSkinInfo/mainSD").isShown()) << "the captain wears it";
}

// The offer popups' buy step claims what an ad paid for as an ad's, and a gift's later claims after an ad, as the
// shop's own slots do.
TEST_F(Shop, AnOfferPopupClaimsAGiftFreeOnceAndThenAfterAnAdAsTheShopDoes) {
  struct Case {
    int entry;
    bool needsAd;
  };
  // Entry 106 needs an ad at once. Entry 105 is a gift: free in its first round and after an ad in
  // its second, so the order of the rows matters.
  for (const auto& [entry, needsAd] : {Case{106, true}, Case{105, false}, Case{105, true}}) {
    SCOPED_TRACE(fmt::format("entry {}, bought {}", entry, InAppDataSet::GetBuyCount(entry)));
    // The popup gets the game's own buy callback, so the whole way to the server is run and not
    // only the popup.
    UIManager::show(Type::ShopInAppInducePurchase,
                    PopupNewInAppInducePurchaseScreen::MakeParam(entry, InAppLogic::callbackBuy, {}, false));
    driver.expect(Type::ShopInAppInducePurchase);
    driver.tap("ShopInAppInducePurchase/buyBtn1");
    if (needsAd) {
      driver.expect(Type::StandIn);
      driver.tap("StandIn/confirmBtn");
    }
    driver.expect(Type::RewardList);
    const auto claims = driver.network().sentTo("in_app/buy_free_inapp");
    ASSERT_FALSE(claims.empty());
    // Takes the last claim, because the record grows from round to round and the earlier ones are
    // still in it.
    EXPECT_EQ(claims.back().fields.find("is_adv")->second, needsAd ? "True" : "False");
    driver.tap("RewardList/closeBtn");
    if (needsAd) driver.expect(Type::EventStamp);  // what an ad paid for leads to the stamp card
    UIManager::HideAllPopup();
    driver.wait(0.5);
  }
}

// An offer may open over rewards that are still up, such as a guide claim's: what it sells, bought or claimed,
// shows once those have closed, where the popup that was up refused it and it went unseen.
TEST_F(Shop, WhatAnOfferOverRewardsSellsShowsOnceTheyHaveClosed) {
  // Reads the amounts of the rewards popup that is up now, so the same lambda serves for the first
  // rewards and for the second.
  const auto shownAmounts = [] {
    return mapped(filtered(widget("RewardList/scroll").children(), &ui::Node::isShown),
                  [](const ui::Node& row) { return ui::Text(row.child("amountText")).get(); });
  };
  struct Case {
    int entry;
    bool isPaid;
  };
  // One entry that is paid for and one that is free: they take different ways to the server, and
  // both must wait for the open rewards.
  for (const auto& [entry, isPaid] : {Case{205, true}, Case{105, false}}) {
    SCOPED_TRACE(fmt::format("entry {}", entry));
    const auto sold = InAppDataSet::GetInAppModel(entry)->shopInAppProductModel()->getRewardItemList(entry);
    ASSERT_FALSE(sold.empty());
    // An amount of 7 marks the first rewards, so they can be told from what the offer sells.
    UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(
                                          ResultItemUtil::MakeResultItem(ResultItem::Target::Essence, 0, 7)));
    driver.expect(Type::RewardList);
    // Lets the first rewards arrive completely, so the close button will be accepted later on.
    driver.wait(2);
    UIManager::show(Type::ShopInAppInducePurchase,
                    PopupNewInAppInducePurchaseScreen::MakeParam(entry, InAppLogic::callbackBuy, {}, false));
    driver.expect(Type::ShopInAppInducePurchase);
    driver.tap("ShopInAppInducePurchase/buyBtn1");
    if (isPaid) {
      driver.tap("ShopInAppPurchasePackage/buyBtn");
      driver.tap("StandIn/confirmBtn");
    }
    driver.wait(1);
    // The purchase is through by now, but its rewards must not replace those on the screen.
    EXPECT_THAT(shownAmounts(), ElementsAre("7")) << "the rewards that were up stay";
    UIManager::hide(Type::ShopInAppInducePurchase);
    driver.wait(0.5);
    // Closing the first rewards makes room, and the same popup type is expected to come up again
    // with what was waiting.
    driver.tap("RewardList/closeBtn");
    driver.expect(Type::RewardList);
    driver.wait(2);
    const bool earnsMileage = isPaid && InAppDataSet::GetInAppModel(entry)->mileage > 0;
    // A paid entry with mileage lists one row more than the product holds: two items and mileage
    // make three rows. A free one lists just its items.
    EXPECT_EQ(shownAmounts().size(), sold.size() + (earnsMileage ? 1 : 0)) << "what the offer sold, and its mileage";
    EXPECT_NE(shownAmounts(), std::vector<std::string>{"7"});
    UIManager::HideAllPopup();
    driver.wait(0.5);
  }
}

namespace {

TEST_F(Shop, ATokenOfferIsBoughtWithExactlyItsPriceAndRefusedForOneLess) {
  driver.tap("Home/shopTokenBtn");
  driver.expect(Type::ShopToken);
  driver.tap("ShopToken/panel1/StarryCoast");
  driver.wait(0.5);
  // The first offer of this shop's list is the one that stands in slot 0.
  const auto offer = ShopDataSet::GetTokenModelList(ShopTokenModel::ShopTokenType::StarryCoast).front();
  // One coin too few comes first, because the exact amount opens a popup that would cover the
  // slot.
  for (const int64_t coins : {int64_t{offer->cost} - 1, int64_t{offer->cost}}) {
    driver.server().run([&](sandbox::Call& call) { call.state("player_starry_coast").set("coast_coin", coins); });
    // The client decides whether to open the popup, so its own balance has to be set too, and not
    // only the server's.
    StarryCoastDataSet::player()->coast_coin = static_cast<int>(coins);
    toasts.clear();
    driver.tap("ShopToken/scroll/0/buyBtn");
    driver.wait(0.3);
    // Having exactly the price is enough: the comparison must be at least, not more than.
    EXPECT_EQ(UIManager::isActive(Type::MultiPayItem), coins == offer->cost) << coins << " coins";
    if (coins < offer->cost) EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_resource")));
  }
}

}  // namespace

namespace {

TEST_F(Shop, AHolidayShopRowIsBoughtWithItsExactPriceAndRefusedOneRibbonShort) {
  driver.tap("StageMain/eventsBtn");
  driver.tap("StageMain/eventEntries/holidayEventShopBtn");
  driver.expect(Type::HolidayEventShop);
  driver.wait(1);
  const auto player = HolidayEventDataSet::GetPlayer(1);
  ASSERT_TRUE(player);
  // Row 3 sells essence for 30 ribbons.
  for (const auto& [point, opens] : {std::pair{29, false}, std::pair{30, true}}) {
    // Only the client's points are changed, which is enough, since the purchase itself is not
    // confirmed here.
    player->point = point;
    toasts.clear();
    driver.tap("HolidayEventShop/scroll/2/buyBtn");
    EXPECT_EQ(UIManager::isActive(Type::MultiPayItem), opens) << point;
    if (!opens) EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_resource")));
  }
}

// The spins start over daily; the day's last one is still spun, and the one after it is refused before it is sent.
TEST_F(Shop, TheMileageWheelSpinsTheDaysLastSpinAndRefusesTheNext) {
  const int limit = ShopDataSet::GetConst()->mileage_roulette_limit;
  // Leaves a single spin for today on both sides. The refresh time lies at the next day's start,
  // so the count does not begin anew during the test.
  driver.server().run([&](sandbox::Call& call) {
    call.state("player_shop_mileage_roulette") =
        Json::object({{"count", limit - 1}, {"refresh_at", call.dayStart() + 86400}});
    ShopDataSet::SetPlayerShopMileageRoulette(call.state("player_shop_mileage_roulette"));
  });
  UIManager::show(Type::MileageRoulette);
  driver.expect(Type::MileageRoulette);
  driver.wait(0.5);
  driver.tap("MileageRoulette/confirmBtn");
  driver.expect(Type::RewardList, 6);
  driver.tap("RewardList/closeBtn");
  driver.wait(0.3);
  toasts.clear();
  driver.tap("MileageRoulette/confirmBtn");
  // The refusal comes as a toast, with no further request: the record still holds only the spin
  // before.
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_count")));
  EXPECT_EQ(driver.network().sentTo("shop/mileage_roulette").size(), 1u);
  EXPECT_EQ(widget("RewardList/scroll").number("count"), 1) << "the single spin's reward";
}

}  // namespace

namespace {

// The holiday's banner gives its period as the game gives every date, on the device's clock and in its zone, and the
// shop counts down to the same end, not to the day after it in which the event is only shown ended.
TEST_F(Shop, TheHolidaysBannerAndItsShopsCountdownGiveTheSameEndInThePlayersZone) {
  // 5.5 hours are 19,800 seconds. A zone with a half hour also catches code that drops the minutes
  // of the offset.
  engine::Clock::setUtcOffset(5.5 * 3600);
  const auto event = EventDataSet::getHolidayEvent(1);
  const auto player = HolidayEventDataSet::GetPlayer(1);
  ASSERT_TRUE(event && player);
  ASSERT_EQ(player->end_at, event->end_at);
  // The test makes sense only if the end of the event and the end of its showing differ; otherwise
  // a countdown to the wrong one would pass.
  ASSERT_GT(player->view_end_at, event->end_at);
  // 15:00 UTC with 5:30 added is 20:30 on the same day, which is the start expected in the banner.
  event->start_at = 1798642800;  // 2026-12-30 15:00 UTC
  driver.tap("StageMain/eventsBtn");
  driver.tap("StageMain/eventEntries/holidayEventShopBtn");
  driver.expect(Type::HolidayEventShop);
  driver.wait(1);
  // Adds the offset to the end and formats the sum, so the expected text is worked out without
  // asking the game for local time.
  const std::string end = DateTime{static_cast<double>(event->end_at) + 5.5 * 3600}.toString("yyyy-MM-dd HH:mm");
  EXPECT_EQ(textOf("HolidayEventShop/slotHolidayEvent/periodText"), "2026-12-30 20:30 ~ " + end + " (UTC + 5:30)");
  const auto [days, hours, minutes, seconds] = TimeControl::getRemainTimeValue(event->end_at);
  // Compares only the start, down to the hours, since minutes and seconds may move on between the
  // two readings.
  EXPECT_THAT(textOf("HolidayEventShop/timeText"),
              testing::StartsWith(fmt::format("{}{} {:02}:", days, Locale::get("COMMON.DAY"), hours)));
  // The clock is shared by the program, so its offset is set back to zero.
  engine::Clock::setUtcOffset(0);
}

// The loyalty days read taken, due or to come: the day after the one taken is due once its day has come.
TEST_F(Shop, EachLoyaltyDayReadsTakenDueOrToCome) {
  driver.server().run([](sandbox::Call& call) {
    Json& first = call.state("player_shop_first_purchase");
    // The purchase was made a day ago and the first gift is taken, so the second day is the one
    // now due.
    first = Json::object({{"is_purchase", true}, {"first_purchase_at", call.now() - 86400}, {"reward_day", 1}});
    InAppDataSet::SetPlayerShopFirstPurchase(first);
  });
  UIManager::show(Type::PopupFirstPurchase);
  driver.wait(0.5);
  const int days = countOf(widget("PopupFirstPurchase/days").children());
  ASSERT_GE(days, 3);
  for (int day = 1; day <= days; ++day) {
    // Day 1 is taken and has look 2, day 2 is due with look 0, and the days from the third on are
    // to come with look 1.
    const int look = day == 1 ? 2 : day == 2 ? 0 : 1;
    EXPECT_EQ(widget(fmt::format("PopupFirstPurchase/days/{}", day - 1)).number("look"), look) << "day " << day;
  }
}

TEST_F(Shop, AHolidayShopRowIsSoldOutAtItsLastPurchaseAndNotBefore) {
  // Sets the counts one below the limit for shop entry 2, 9 of 10, and at the limit for entry 3,
  // 20 of 20. The client is filled from the same document.
  driver.server().run([](sandbox::Call& call) {
    call.state("player_holiday_event_shop") =
        Json::array({Json::object({{"holiday_event_id", 1}, {"shop_id", 2}, {"buy_count", 9}}),
                     Json::object({{"holiday_event_id", 1}, {"shop_id", 3}, {"buy_count", 20}})});
    HolidayEventDataSet::SetPlayerShop(call.state("player_holiday_event_shop"));
  });
  driver.tap("StageMain/eventsBtn");
  driver.tap("StageMain/eventEntries/holidayEventShopBtn");
  driver.expect(Type::HolidayEventShop);
  driver.wait(1);
  // Slots count from 0, so slot 2 is shop entry 3. Its text gives what is left over the most:
  // 0/20, and 1/10 for the slot above it.
  EXPECT_EQ(widget("HolidayEventShop/scroll/2").number("look"), 1) << "sold out";
  EXPECT_EQ(textOf("HolidayEventShop/scroll/2/buyCountText"), "0/20");
  EXPECT_EQ(widget("HolidayEventShop/scroll/1").number("look"), 0);
  EXPECT_EQ(textOf("HolidayEventShop/scroll/1/buyCountText"), "1/10");
  driver.tap("HolidayEventShop/scroll/2/buyBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_count"))) << "20 of 20 bought";
  EXPECT_FALSE(UIManager::isActive(Type::MultiPayItem));
  // Comes after the sold-out row, since this tap opens a popup over the list.
  driver.tap("HolidayEventShop/scroll/1/buyBtn");
  EXPECT_TRUE(UIManager::isActive(Type::MultiPayItem)) << "9 of 10 bought";
}

TEST_F(Shop, TenSpinsOfTheMileageWheelNeedTheMileageOfTen) {
  UIManager::show(Type::MileageRoulette);
  driver.expect(Type::MileageRoulette);
  driver.wait(0.5);
  // One mileage below the price of ten spins, which would still pay for nine. The button must
  // neither send a smaller order nor any at all.
  PlayerDataSet::playerResource()->mileage = 10 * ShopDataSet::GetConst()->mileage_roulette_cost - 1;
  driver.tap("MileageRoulette/multiBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_resource")));
  EXPECT_THAT(driver.network().sentTo("shop/mileage_roulette"), IsEmpty());
}

}  // namespace

// An offer that pays more than its look says so on its card and in its confirmation.
TEST_F(Shop, ACostumeOfferShowsAllThatItPays) {
  driver.open(Type::HeroList);
  driver.tap("HeroList/shopBtn");
  driver.expect(Type::ShopInAppSkin);
  driver.wait(0.5);
  // Finds the card by its name, so the test does not depend on the order of the costumes.
  const auto regatta = costumeCard("Regatta Day");
  ASSERT_NE(regatta, "");
  EXPECT_EQ(textOf(regatta + "/extrasText"), "Also: Diamonds x100");
  driver.tap(regatta + "/buyBtn");
  driver.expect(Type::ShopPurchase);
  EXPECT_EQ(textOf("ShopPurchase/nameText"), "Regatta Day");
  // The extra reward is named on the card and again in the confirmation, in the same words, so the
  // player sees it before he pays.
  EXPECT_EQ(textOf("ShopPurchase/extrasText"), "Also: Diamonds x100");
}

// The balances beside the costumes are those of what they are priced in: the knights' looks sell for tickets and
// diamonds, the captain's for diamonds alone.
TEST_F(Shop, TheCostumeShopShowsTheBalancesOfItsPrices) {
  driver.open(Type::HeroList);
  driver.tap("HeroList/shopBtn");
  driver.expect(Type::ShopInAppSkin);
  driver.wait(0.5);
  // Returns both flags as a pair, so one comparison tells which of the two balances is shown.
  // Diamonds stay in both lists and the tickets go with the knights' one.
  const auto balances = [] {
    return std::pair(widget("ShopInAppSkin/ticketEnumObj").isShown(), widget("ShopInAppSkin/cashEnumObj").isShown());
  };
  EXPECT_EQ(balances(), std::pair(true, true)) << "the knights'";
  driver.tap("ShopInAppSkin/costumeToggle");
  EXPECT_EQ(balances(), std::pair(false, true)) << "the captain's";
}

// The chain's steps read from its first down, however often it is opened and from wherever.
TEST_F(Shop, TheChainPopupListsItsStepsInOrderEachTimeItOpens) {
  const auto chain = InAppDataSet::GetChainModelList().at(0);
  // Sorts by the height on the screen, not by the order of the children: the pool may hand out the
  // rows in any order, and what counts is what the player reads from the top down.
  const auto namesTopDown = [] {
    std::vector<std::pair<float, std::string>> steps;
    for (const auto& step : widget("ShopInAppChain/steps").children()) {
      if (step.isShown()) steps.emplace_back(step.bounds().y, ui::Text(step.child("nameText")).get());
    }
    std::ranges::sort(steps);
    return mapped(steps, [](const auto& step) { return step.second; });
  };
  // The second opening uses rows that the first one gave back, which is where a mixed order would
  // show.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    UIManager::show(Type::ShopInAppChain, PopupChainPackageScreen::MakeParam(chain->id));
    driver.wait(0.5);
    EXPECT_THAT(namesTopDown(), ElementsAre("First step: a gift", "Second step", "Third step"));
    driver.back();
    driver.wait(0.5);
  }
}

// A card whose goal is not met yet draws its purchase off, and a tap on it says what it waits for and buys nothing.
// A card still locked by its objective is not sold from the card, nor from its info popup, nor by the server.
TEST_F(Shop, ACardNotYetUnlockedDrawsItsPurchaseOff) {
  open();
  driver.tap("ShopInApp/tabs/Package");
  ASSERT_EQ(textOf("ShopInApp/scroll/1/titleText"), "Engineer's kit");
  // Makes sure that the slot really is locked, or the refusals below might have another cause.
  ASSERT_EQ(widget("ShopInApp/scroll/1").number("look"), 1) << "locked";
  EXPECT_FALSE(widget("ShopInApp/scroll/1/buyBtn").flag("available"));
  // The button is drawn off but still answers: a tap gives the reason and no payment popup comes
  // up.
  driver.tap("ShopInApp/scroll/1/buyBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_inapp_lack_objective_count")));
  EXPECT_FALSE(UIManager::isActive(Type::StandIn));

  // The number of requests before the info popup is opened. It has to be the same after its button
  // was pressed.
  const auto sent = paths().size();
  driver.tap("ShopInApp/scroll/1/infoBtn");
  driver.expect(Type::ShopInAppPurchasePackage);
  EXPECT_FALSE(widget("ShopInAppPurchasePackage/buyBtn").flag("available"));
  driver.tap("ShopInAppPurchasePackage/buyBtn");
  driver.wait(0.5);
  // The card and the popup each add one toast with the same text, so two are expected in all.
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_inapp_lack_objective_count"),
                                  Locale::get("SERVER_inapp_lack_objective_count")));
  EXPECT_FALSE(UIManager::isActive(Type::StandIn));
  EXPECT_EQ(paths().size(), sent);
}

// A card's purchase stands at the right of its card whichever of its two buttons the slot showed before: the gift
// claimed before the shop first opens puts the deckhand's gift straight after a card sold for rubies.
TEST_F(Shop, EachCardsPurchaseStandsAtTheRightOfItsCard) {
  // Claims gift 104 before the shop is opened, so the list is built with it in its changed place
  // from the start.
  InAppLogic::BuyFreeInapp(104);
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  driver.wait(0.5);
  open();
  const auto names = listed();
  ASSERT_THAT(names, testing::Contains("Deckhand's gift"));
  // Gives the distance from the right edge of the button to that of its card. It takes whichever
  // of the two buttons is shown, as a card sold for rubies has another one than the rest.
  const auto rightOfPurchase = [&](int index) {
    const auto slot = fmt::format("ShopInApp/scroll/{}/", index);
    const auto button = widget(slot + (widget(slot + "buyBtn").isShown() ? "buyBtn" : "redDiaBtn")).bounds();
    const auto card = widget(fmt::format("ShopInApp/scroll/{}", index)).bounds();
    return card.x + card.width - (button.x + button.width);
  };
  // The first card sets the measure. The others must have the same distance, so the check does not
  // depend on a number fixed here.
  const auto margin = rightOfPurchase(0);
  for (int i = 1; i < static_cast<int>(names.size()); ++i) {
    SCOPED_TRACE(names[i]);
    // A card has to be in sight before its bounds are read, so each is scrolled to first.
    reveal(i);
    EXPECT_EQ(rightOfPurchase(i), margin);
  }
}

// The rush crate that the first paid purchase opens is sold as itself: the store's receipt for it pays what its card
// lists, counts on its own card, and leaves the locked engineer's kit as it was.
TEST_F(Shop, TheRushCrateIsDeliveredAsItselfAndNotAsTheKitOfItsName) {
  buyTheFirstPackAndOpenAgain();
  const auto names = listed();
  const int index = static_cast<int>(std::ranges::find(names, "Engineer's rush crate") - names.begin());
  // If the name is missing, find returns the end and the index equals the size. The assertion
  // stops the test before that index is used.
  ASSERT_LT(index, static_cast<int>(names.size()));
  reveal(index);
  const int64_t diamonds = PlayerDataSet::playerCash()->totalCash();
  driver.tap(fmt::format("ShopInApp/scroll/{}/buyBtn", index));
  driver.tap("StandIn/confirmBtn");
  driver.expect(Type::RewardList);
  // The crate's own contents are 1000 diamonds. Its count is kept under entry 500, and entry 202
  // must stay at zero.
  EXPECT_EQ(PlayerDataSet::playerCash()->totalCash(), diamonds + 1000);
  EXPECT_EQ(InAppDataSet::GetBuyCount(500), 1);
  EXPECT_EQ(InAppDataSet::GetBuyCount(202), 0);
}

// A monthly card is bought once for its month, and its card counts the days that it still pays, its purchase drawn off.
TEST_F(Shop, TheMonthlyCardShowsItsDaysLeftAndIsNotSoldAgainMeanwhile) {
  open();
  driver.tap("ShopInApp/tabs/Package");
  ASSERT_EQ(textOf("ShopInApp/scroll/0/titleText"), "Captain's monthly");
  // Before the purchase the text for the remaining days is empty, so what stands there later comes
  // from the purchase.
  EXPECT_EQ(textOf("ShopInApp/scroll/0/limitTimeText"), "");
  EXPECT_TRUE(widget("ShopInApp/scroll/0/buyBtn").flag("available"));
  driver.tap("ShopInApp/scroll/0/buyBtn");
  driver.tap("StandIn/confirmBtn");
  driver.expect(Type::RewardList);
  driver.wait(2);
  driver.back();
  driver.wait(0.5);
  EXPECT_EQ(textOf("ShopInApp/scroll/0/limitTimeText"), "29d left") << "thirty days from the game day's noon";
  EXPECT_EQ(widget("ShopInApp/scroll/0").number("look"), 2) << "bought out";
  EXPECT_FALSE(widget("ShopInApp/scroll/0/buyBtn").flag("available")) << "drawn off";
  driver.tap("ShopInApp/scroll/0/buyBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_count")));

  // Nor from its info popup, whose purchase is grey: nothing sold out reaches a payment.
  const auto sent = paths().size();
  driver.tap("ShopInApp/scroll/0/infoBtn");
  driver.expect(Type::ShopInAppPurchasePackage);
  EXPECT_FALSE(ui::Button(widget("ShopInAppPurchasePackage/buyBtn")).flag("available"));
  driver.tap("ShopInAppPurchasePackage/buyBtn");
  driver.wait(0.5);
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_count"), Locale::get("SERVER_lack_count")));
  EXPECT_FALSE(UIManager::isActive(Type::StandIn));
  EXPECT_EQ(paths().size(), sent);
}

// Once the starter pack and the first gift are bought, each (i) of the limited tab still opens its own card, priced as
// the card is, and the ticket's purchase there plays the ad for its ticket, as its card does, rather than selling
// diamonds in the store.
TEST_F(Shop, EachLimitedCardsInfoShowsItsOwnContentsAndBuysByItsCardsRoad) {
  open();
  // Reads the list again at each call, because a bought offer moves and an index from before would
  // point at another card. As it leaves the list at the top, reveal has to follow it.
  const auto indexOf = [&](std::string_view title) {
    const auto names = listed();
    return static_cast<int>(std::ranges::find(names, title) - names.begin());
  };
  // Buys the starter pack and then the daily gift. Both change the order of the tab, which is what
  // the checks below need.
  driver.tap("ShopInApp/scroll/0/buyBtn");
  driver.tap("StandIn/confirmBtn");
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  driver.wait(0.5);
  reveal(indexOf("Daily gift"));
  driver.tap(fmt::format("ShopInApp/scroll/{}/buyBtn", indexOf("Daily gift")));
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  driver.wait(0.5);

  const std::pair<const char*, const char*> cards[] = {
      {"Daily gift", "Essence x200"}, {"Deckhand's gift", "Cube x10"}, {"Ticket for an ad", "Recruit Ticket x1"}};
  for (const auto& [title, contents] : cards) {
    SCOPED_TRACE(title);
    const int index = indexOf(title);
    reveal(index);
    // The price is read from the card before its info is opened, so the popup is compared with the
    // card and not with a fixed text.
    const auto price = textOf(fmt::format("ShopInApp/scroll/{}/buyBtn/costText", index));
    driver.tap(fmt::format("ShopInApp/scroll/{}/infoBtn", index));
    driver.expect(Type::ShopInAppPurchasePackage);
    driver.wait(0.5);
    EXPECT_EQ(textOf("ShopInAppPurchasePackage/titleText"), title);
    EXPECT_EQ(textOf("ShopInAppPurchasePackage/scroll/0/infoText"), contents);
    EXPECT_EQ(textOf("ShopInAppPurchasePackage/buyBtn/costText"), price);
    // Compared as a string_view, since two plain pointers to characters would compare addresses.
    // The gifts are only looked at; the ticket is also bought.
    if (std::string_view(title) != "Ticket for an ad") {
      driver.back();
      driver.wait(0.5);
      continue;
    }
    const auto sent = paths().size();
    driver.tap("ShopInAppPurchasePackage/buyBtn");
    driver.expect(Type::StandIn);
    driver.tap("StandIn/confirmBtn");
    driver.expect(Type::RewardList);
    const auto all = paths();
    // Cuts off the requests that had been sent before the tap. What is left must be one free
    // claim, with no store check in it.
    EXPECT_THAT(std::vector(all.begin() + static_cast<std::ptrdiff_t>(sent), all.end()),
                ElementsAre("in_app/buy_free_inapp"));
  }
}

// A fresh token shop's Dungeons tab shows the soul dungeon's shop and coins, as it does after any other tab.
TEST_F(Shop, TheDungeonsTabShowsItsFirstShopOnAFreshOpeningAndAfterAnotherTab) {
  driver.tap("Home/shopTokenBtn");
  driver.expect(Type::ShopToken);
  driver.wait(0.5);
  const auto soulCoin = ResultItemUtil::getResultItemSmallSprite(ResultItem::Target::SoulCoin);
  const auto firstOffer = ShopDataSet::GetTokenModelList(ShopTokenModel::ShopTokenType::SoulDungeon).at(0);
  // Two ways to arrive at the tab: from one that stands near it and from the one with the
  // diamonds. What an earlier tab left selected must not show through.
  for (const char* before : {"WorldMap1", "Cash"}) {
    SCOPED_TRACE(before);
    driver.tap(fmt::format("ShopToken/tabs/{}", before));
    driver.wait(0.3);
    driver.tap("ShopToken/tabs/WorldMap2");
    driver.wait(0.3);
    EXPECT_TRUE(ui::Toggle(widget("ShopToken/panel2/SoulDungeon")).isOn());
    // The toggle alone is not enough: the coin beside it and the first offer must belong to the
    // same shop.
    EXPECT_EQ(ui::Image(widget("ShopToken/objEnum/iconImage")).get().key(), soulCoin.key());
    EXPECT_EQ(textOf("ShopToken/scroll/0/nameText"),
              ResultItemUtil::GetName(firstOffer->rewardType, firstOffer->reward_id));
  }
}

// Diamonds bought with rubies pay double the first time, and their confirmation says so as a pouch's does. Once the
// pack is bought, neither its card nor its confirmation promises the double again, the next day neither.
TEST_F(Shop, TheConfirmationOfDiamondsForRubiesSaysThatTheFirstPurchaseIsDoubled) {
  open();
  driver.tap("ShopInApp/tabs/Cash");
  driver.wait(0.5);
  // Entry 7 is sold for rubies and entry 1 for money. Neither has been bought, so both must
  // promise the double in the same words.
  for (const int entry : {7, 1}) {
    SCOPED_TRACE(entry);
    InAppLogic::ShowPopupShopInAppPurchase(InAppDataSet::GetInAppModel(entry));
    driver.expect(Type::ShopInAppPurchaseDia);
    EXPECT_EQ(textOf("ShopInAppPurchaseDia/infoText"), Locale::get("INAPP.PURCHASE_DESC_1"));
    driver.back();
    driver.wait(0.5);
  }
  constexpr int Doubled = 5;  // the card's look of a first purchase
  const auto card = "ShopInApp/group[2]/item[0]";
  // The card must promise the double before the purchase, or its absence afterwards would prove
  // nothing.
  ASSERT_EQ(widget(fmt::format("{}/periodSetting", card)).number("look"), Doubled);
  const int64_t cash = PlayerDataSet::playerCash()->totalCash();
  driver.tap(fmt::format("{}/buyBtn", card));
  driver.tap("ShopInAppPurchaseDia/buyBtn");
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  driver.wait(0.5);
  // A product of 100 diamonds would have to add 200 here: the payment must keep what the card had
  // promised.
  ASSERT_EQ(PlayerDataSet::playerCash()->totalCash() - cash,
            2 * InAppDataSet::GetInAppModel(7)->shopInAppProductModel()->reward_value)
      << "the first purchase paid double";
  for (const bool isNextDay : {false, true}) {
    SCOPED_TRACE(isNextDay ? "the next day" : "at once");
    // The day's count starts again; the count of all time does not.
    if (isNextDay) {
      // Plays the next day on the client: the count of the day is back at 0 while the count of all
      // time stays 1. The promise must go by the latter. The publish below makes the open shop
      // draw its cards again.
      InAppDataSet::updateInappUserList(
          Json::object({{"shop_inapp_id", 7}, {"buy_count", 0}, {"acc_count", 1}, {"daily_count", 0}}));
      MM::pub(MM::Key::ShopInAppRefresh);
      driver.wait(0.5);
    }
    EXPECT_NE(widget(fmt::format("{}/periodSetting", card)).number("look"), Doubled);
    driver.tap(fmt::format("{}/buyBtn", card));
    driver.expect(Type::ShopInAppPurchaseDia);
    EXPECT_EQ(textOf("ShopInAppPurchaseDia/infoText"), Locale::get("INAPP.PURCHASE_DESC_BOUGHT"));
    driver.back();
    driver.wait(0.5);
  }
}

// A token offer looks sold out with no purchase left and not with one, counts what is left against its most, and looks
// short below its price but not at it.
TEST_F(Shop, ATokenOfferIsSoldOutAtItsLastPurchaseAndLooksShortBelowItsPrice) {
  const auto offer = ShopDataSet::GetTokenModelList(ShopTokenModel::ShopTokenType::StarryCoast).front();
  const int most = offer->buy_count;
  // The case of one left must differ from the case of all left, so the limit has to be above one.
  ASSERT_GT(most, 1);
  // Beside the offer's picture and below the veil's mark, for each number left.
  std::map<int, float> brightness;
  // Three cases: none left with enough coins, one left with exactly the price, and the full number
  // left with one coin too few. So the sold-out look and the look of lacking money are tried
  // apart.
  for (const auto& [left, coins] :
       {std::pair{0, offer->cost}, std::pair{1, offer->cost}, std::pair{most, offer->cost - 1}}) {
    SCOPED_TRACE(fmt::format("{} left, {} coins", left, coins));
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_starry_coast").set("coast_coin", coins);
      // Replaces the player's rows with one whose restock lies at the next day's start. With a
      // time already past, the count could be filled up again when the shop loads.
      call.state("player_shop_token") = Json::array({Json::object({{"shop_type", "StarryCoast"},
                                                                   {"id", offer->id},
                                                                   {"remain_count", left},
                                                                   {"refresh_at", call.dayStart() + 86400}})});
    });
    StarryCoastDataSet::player()->coast_coin = static_cast<int>(coins);
    driver.tap("Home/shopTokenBtn");
    driver.expect(Type::ShopToken);
    driver.tap("ShopToken/panel1/StarryCoast");
    driver.wait(0.5);
    EXPECT_EQ(widget("ShopToken/scroll/0").number("look"), left == 0 ? 1 : 0);
    EXPECT_EQ(textOf("ShopToken/scroll/0/buyCountText"), fmt::format("({}/{})", left, most));
    EXPECT_EQ(widget("ShopToken/scroll/0/buyBtn").flag("lacking"), coins < offer->cost);
    const auto picture = widget("ShopToken/scroll/0/slotReward").bounds();
    // Samples one point 15 units to the left of the picture and near its lower end, at 92% of its
    // height, where the veil covers the card but its writing does not.
    const auto pixel = ui::Display::pixelAt({picture.x - 15, picture.y + picture.height * 0.92f});
    brightness[left] = pixel.r + pixel.g + pixel.b;
    toasts.clear();
    // Under its veil the button of a sold-out offer is out of reach; pressed anyway, it sends nothing.
    ui::Button(widget("ShopToken/scroll/0/buyBtn")).invoke();
    driver.wait(0.3);
    const bool offered = UIManager::isActive(Type::MultiPayItem) || UIManager::isActive(Type::ShopPurchase);
    // Either of the two popups counts as an offer, since which one opens may depend on how many
    // can be bought.
    EXPECT_EQ(offered, left > 0 && coins >= offer->cost);
    if (left == 0) EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_count")));
    UIManager::HideAllPopup();
    driver.wait(0.3);
    driver.back();
    driver.wait(0.5);
  }
  // Under the veil the point must be clearly darker, below 60% of the normal brightness. A full
  // offer that the player cannot pay for must look exactly as bright as one he can.
  EXPECT_LT(brightness.at(0), brightness.at(1) * 0.6f) << "a sold-out offer's picture lies under a veil";
  EXPECT_EQ(brightness.at(most), brightness.at(1));
}

// A costume offer looks sold out with none left and not with one, and looks short one ticket below its price but not at
// it, where the confirmation opens.
TEST_F(Shop, ACostumeOfferIsSoldOutWithNoneLeftAndLooksShortBelowItsPrice) {
  const auto offer = ShopDataSet::GetSkinModel(1);
  // Makes sure that the offer is priced in tickets, since the loop changes only these.
  ASSERT_TRUE(offer && offer->costType == ResultItem::Target::SkinTicket);
  const auto item = offer->getSkinItemModel();
  const auto name = ResultItemUtil::GetName(item->rewardType, item->reward_id);
  driver.open(Type::HeroList);
  // Sold out with enough tickets, one left with exactly the price, and one left with one ticket
  // short. Each case has one reason at most, so the toast can be told for sure.
  for (const auto& [left, tickets] :
       {std::pair{0, offer->cost}, std::pair{1, offer->cost}, std::pair{1, offer->cost - 1}}) {
    SCOPED_TRACE(fmt::format("{} left, {} tickets", left, tickets));
    driver.server().run([&](sandbox::Call& call) {
      // Sets the tickets on the server and passes the same document to the client. The shop's own
      // rows are set on the server only, and the client gets them as it opens the shop.
      call.state("player_resource").set("skin_ticket", tickets);
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
      call.state("player_shop_skin") = Json::array(
          {Json::object({{"shop_id", offer->id}, {"remain_count", left}, {"refresh_at", 0}, {"is_view", true}})});
    });
    driver.tap("HeroList/shopBtn");
    driver.expect(Type::ShopInAppSkin);
    driver.wait(0.5);
    // Looked up anew in each round, because a sold-out costume may stand in another place.
    const std::string slot = costumeCard(name);
    ASSERT_NE(slot, "");
    EXPECT_EQ(widget(slot).number("look"), left == 0 ? 1 : 0);
    EXPECT_EQ(widget(slot + "/buyBtn").flag("lacking"), tickets < offer->cost);
    toasts.clear();
    ui::Button(widget(slot + "/buyBtn")).invoke();
    driver.wait(0.3);
    // The confirmation opens only with one left and the full price in hand; the two other cases
    // answer with a toast of their own.
    EXPECT_EQ(UIManager::isActive(Type::ShopPurchase), left > 0 && tickets >= offer->cost);
    if (tickets < offer->cost)
      EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_resource")));
    else if (left == 0)
      EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_lack_count")));
    UIManager::HideAllPopup();
    driver.wait(0.3);
    driver.back();
    driver.wait(0.5);
  }
}

// A look bought in a bundle is owned on the card of the offer that sells it alone too: the card says so, and counts
// none left, as it does once bought there.
TEST_F(Shop, ACostumeBoughtInABundleReadsOwnedOnItsOwnOffer) {
  const auto alone = ShopDataSet::GetSkinModel(1);
  const auto bundle = ShopDataSet::GetSkinModel(4);
  // Both offers must sell the same look, or buying the bundle would say nothing about the single
  // one.
  ASSERT_EQ(alone->getSkinItemModel()->reward_id, bundle->getSkinItemModel()->reward_id);
  const auto name =
      ResultItemUtil::GetName(alone->getSkinItemModel()->rewardType, alone->getSkinItemModel()->reward_id);
  // Gives the server enough diamonds for the bundle, since it is the server that takes the price.
  // The purchase is then asked for directly, without the shop being opened.
  driver.server().run([](sandbox::Call& call) { call.state("player_resource").set("cash", 5000); });
  ShopLogic::BuySkinShop(bundle->id, {});
  driver.expect(Type::RewardList);
  UIManager::HideAllPopup();
  driver.open(Type::HeroList);
  driver.tap("HeroList/shopBtn");
  driver.expect(Type::ShopInAppSkin);
  driver.wait(0.5);
  const std::string slot = costumeCard(name);
  ASSERT_NE(slot, "");
  // Look 2 means owned here, as against 1 for sold out. The count reads none left although this
  // offer itself was never bought.
  EXPECT_EQ(widget(slot).number("look"), 2);
  EXPECT_EQ(textOf(slot + "/buyCountText"), "(0/1)");
  EXPECT_EQ(textOf(slot + "/cantBuyVeil"), Locale::get("INAPP.OWNED"));
}

// Each of the wheel's buttons looks short and unlit one mileage below its price and lit at it; a spin with more than
// enough, or exactly enough, takes its price once.
TEST_F(Shop, EachWheelButtonIsLitFromExactlyItsPriceAndASpinTakesItOnce) {
  const int64_t cost = ShopDataSet::GetConst()->mileage_roulette_cost;
  // Sets the mileage on both sides and then opens the wheel, so that the buttons are drawn with
  // the new balance.
  const auto hold = [&](int64_t mileage) {
    driver.server().run([&](sandbox::Call& call) {
      call.state("player_resource").set("mileage", mileage);
      PlayerDataSet::SetPlayerResource(call.state("player_resource"));
    });
    UIManager::show(Type::MileageRoulette);
    driver.expect(Type::MileageRoulette);
    driver.wait(0.5);
  };
  // The single spin costs the plain price and the other button ten times as much. Each is tried
  // one below its price and exactly at it.
  for (const auto& [button, price] : {std::pair{"confirmBtn", cost}, std::pair{"multiBtn", 10 * cost}}) {
    for (const int64_t mileage : {price - 1, price}) {
      SCOPED_TRACE(fmt::format("{} with {}", button, mileage));
      hold(mileage);
      const auto path = fmt::format("MileageRoulette/{}", button);
      EXPECT_EQ(widget(path).flag("lacking"), mileage < price);
      EXPECT_EQ(widget(path).flag("available"), mileage >= price);
      driver.back();
      driver.wait(0.5);
    }
  }
  // With exactly the price 0 is left, and with seven more 7 is left. The second case would show a
  // charge made twice or a balance simply set to zero.
  for (const int64_t mileage : {cost, cost + 7}) {
    hold(mileage);
    driver.tap("MileageRoulette/confirmBtn");
    driver.expect(Type::RewardList, 6);
    driver.tap("RewardList/closeBtn");
    driver.wait(0.3);
    // Reads the balance from the server, as that is where the spin is paid.
    EXPECT_EQ(held("player_resource", "mileage"), mileage - cost) << mileage;
    driver.back();
    driver.wait(0.5);
  }
}

// The loyalty rewards open from exactly the second day's gift: one day before, their button is unlit and says why.
TEST_F(Shop, TheLoyaltyRewardsOpenFromExactlyTheSecondDaysGift) {
  for (const int day : {1, 2}) {
    SCOPED_TRACE(day);
    driver.server().run([day](sandbox::Call& call) {
      Json& first = call.state("player_shop_first_purchase");
      // Both rounds have a purchase made a day ago and differ only in the gifts taken, 1 or 2, so
      // nothing else can open the rewards.
      first = Json::object({{"is_purchase", true}, {"first_purchase_at", call.now() - 86400}, {"reward_day", day}});
      InAppDataSet::SetPlayerShopFirstPurchase(first);
    });
    UIManager::show(Type::PopupFirstPurchase);
    driver.wait(0.5);
    EXPECT_EQ(widget("PopupFirstPurchase/repeatBtn").flag("available"), day >= 2);
    toasts.clear();
    driver.tap("PopupFirstPurchase/repeatBtn");
    // The look and the effect are both compared: an unlit button that still opened the rewards
    // would fail here.
    EXPECT_EQ(UIManager::isActive(Type::ShopRepeatPurchase), day >= 2);
    if (day < 2) EXPECT_THAT(toasts, ElementsAre(Locale::get("STORE.REPEAT_PURCHASE_LOCKED")));
    UIManager::HideAllPopup();
    driver.wait(0.5);
  }
}

// Each day of the first-purchase gifts shows a slot for each of its rewards and no empty one.
TEST_F(Shop, EachFirstPurchaseDayShowsASlotForEachOfItsRewards) {
  UIManager::show(Type::PopupFirstPurchase);
  driver.wait(0.5);
  const auto days = widget("PopupFirstPurchase/days").children();
  ASSERT_FALSE(days.empty());
  for (int day = 1; day <= countOf(days); ++day) {
    // The number of rewards comes from the table of that day. Days count from 1 and their nodes
    // from 0.
    const int rewards = countOf(InAppDataSet::GetFirstPurchaseModelList(day));
    const auto slots = days[day - 1].child("rewards").children();
    // There may be more slots than rewards, but not fewer, or a reward would have no place.
    ASSERT_GE(countOf(slots), rewards) << day;
    // The slots are filled from the front: with two rewards the first two are shown and the rest
    // hidden.
    for (int i = 0; i < countOf(slots); ++i) EXPECT_EQ(slots[i].isShown(), i < rewards) << day << " " << i;
  }
}

// The token shop counts down to the restock of the first daily offer among the player's rows, rather than to a weekly
// one's, and shows no countdown while no row restocks daily.
TEST_F(Shop, TheTokenShopCountsDownToItsDailyRestockAndShowsNoneWithoutADailyOffer) {
  const int64_t now = TimeControl::getCurrentServerTime();
  const auto row = [](int id, int64_t restock) {
    return Json::object({{"shop_type", "StarryCoast"}, {"id", id}, {"remain_count", 1}, {"refresh_at", restock}});
  };
  // Three hours and 125 seconds from now, that is 3:02:05, which is sooner than the other restock
  // and is a time that can be told from it.
  const int64_t dailyRestock = now + 3 * 3600 + 125;
  for (const bool withDaily : {false, true}) {
    SCOPED_TRACE(withDaily);
    // Without the daily row there is one offer that restocks in five days and one with the time 0.
    // Neither may start the countdown. The daily row is added last, so it also has to be found
    // behind them.
    Json rows = Json::array({row(4, now + 5 * 86400), row(6, 0)});
    if (withDaily) rows.push(row(2, dailyRestock));
    // Changes the rows in the reply that the shop loads. They are captured by value, as the
    // function runs later, when the request is answered.
    driver.network().spoil("shop/page", [rows](engine::HttpReply& reply) {
      Json body = Json::parse(reply.body);
      body.edit("response").set("player_shop_token", rows);
      reply.body = body.dump();
    });
    driver.tap("Home/shopTokenBtn");
    driver.expect(Type::ShopToken);
    driver.wait(0.5);
    EXPECT_EQ(widget("ShopToken/dailyTimeObj").isShown(), withDaily);
    if (withDaily) EXPECT_THAT(textOf("ShopToken/dailyTimeText"), countsDownTo(dailyRestock));
    driver.back();
    driver.wait(0.5);
  }
}

// Each paid purchase earns the mileage of its entry, and its rewards popup lists that beside what the product holds:
// a limited offer, the monthly card and a diamond pack.
TEST_F(Shop, APaidPurchaseListsTheMileageThatItEarns) {
  struct Case {
    std::string tab;
    std::vector<std::string> taps;
    int entryId;
  };
  // The three products need different numbers of taps, since a diamond pack asks in its own popup
  // first. The taps are therefore kept as a list and run in order.
  const std::vector<Case> cases{
      {"Limit", {"ShopInApp/scroll/0/buyBtn", "StandIn/confirmBtn"}, 101},
      {"Package", {"ShopInApp/scroll/0/buyBtn", "StandIn/confirmBtn"}, 201},
      {"Cash", {"ShopInApp/group[0]/item[0]/buyBtn", "ShopInAppPurchaseDia/buyBtn", "StandIn/confirmBtn"}, 1}};
  const auto mileage = [] {
    return PlayerDataSet::playerResource()->GetResource(ResultItem::Target::Mileage).toLong();
  };
  open();
  for (const auto& [tab, taps, entryId] : cases) {
    SCOPED_TRACE(tab);
    const int64_t earned = InAppDataSet::GetInAppModel(entryId)->mileage;
    // An entry without mileage would have nothing to show, and the check would pass for the wrong
    // reason.
    ASSERT_GT(earned, 0);
    const int64_t before = mileage();
    driver.tap("ShopInApp/tabs/" + tab);
    driver.wait(0.5);
    for (const auto& step : taps) driver.tap(step);
    driver.expect(Type::RewardList);
    driver.wait(2);
    // What the account gained must be the entry's own mileage, and the rewards popup must list
    // that same figure among the others.
    EXPECT_EQ(mileage() - before, earned);
    EXPECT_THAT(drive::figuresIn(widget("RewardList")),
                testing::Contains(drive::Figure{ResultItem::Target::Mileage, earned}));
    driver.tap("RewardList/closeBtn");
    driver.wait(0.5);
  }
}

// On a new account too, a ticket for an ad lists what the ad gave. A second tap made in the first moments of the
// rewards popup that comes after the ad, on the ad's Skip or on the popup's own Confirm as that comes, leaves the popup
// up, where it used to close unseen and leave only the stamp card that follows. Once the popup has been in sight a
// while, a tap on Confirm closes it and the stamp card comes.
TEST(ShopOfANewAccount, ATicketForAnAdListsWhatTheAdGave) {
  // Made here and not by the fixture, which would start on a veteran's account. For that reason
  // the check for problems stands at the end of this test.
  drive::Driver driver({});
  driver.start();
  driver.tap("BottomMenu/inappBtn");
  driver.expect(Type::ShopInApp);
  driver.wait(0.5);
  const auto tickets = [] { return PlayerDataSet::playerResource()->GetResource(ResultItem::Target::GachaTicket); };
  // The second tap is tried in two places: where the ad's button had been, and on the popup's own
  // button as soon as it is there.
  for (const bool isOnConfirm : {false, true}) {
    SCOPED_TRACE(isOnConfirm ? "on Confirm" : "on the ad's Skip");
    ui::ScrollView(widget("ShopInApp/scroll")).setProgress(1);
    driver.wait(0.3);
    ASSERT_EQ(driver.textOf("ShopInApp/scroll/4/titleText"), "Ticket for an ad");
    const auto before = tickets();
    driver.tap("ShopInApp/scroll/4/buyBtn");
    driver.expect(Type::StandIn);
    driver.wait(0.3);
    // The place is noted while the ad is still up, because the button is gone once the ad has been
    // confirmed.
    const auto skip = widget("StandIn/confirmBtn").bounds().center();
    driver.tap("StandIn/confirmBtn");
    driver.waitUntil([] { return UIManager::isActive(Type::RewardList); }, "the ad's rewards");
    // Its slot revealed, which holds the popup up by itself, and its Confirm come.
    driver.waitUntil([] { return widget("RewardList/closeBtn").isShown(); }, "the Confirm");
    // Taps at a position, as a finger does, and not on a named node. So it hits whatever lies
    // there at that moment.
    ui::Display::tap(isOnConfirm ? widget("RewardList/closeBtn").bounds().center() : skip);
    driver.wait(0.1);
    ASSERT_TRUE(UIManager::isActive(Type::RewardList)) << "closed before it was seen";
    // The list must hold one figure: the tickets gained, worked out from the balance before and
    // after.
    EXPECT_THAT(drive::figuresIn(widget("RewardList")),
                ElementsAre(drive::Figure{ResultItem::Target::GachaTicket, (tickets() - before).toLong()}));
    EXPECT_FALSE(UIManager::isActive(Type::EventStamp));
    driver.wait(0.5);
    // More than half a second later the same tap is taken as meant: the popup closes and the stamp
    // card follows.
    ui::Display::tap(widget("RewardList/closeBtn").bounds().center());
    driver.expect(Type::EventStamp);
    EXPECT_FALSE(UIManager::isActive(Type::RewardList));
    driver.wait(0.6);
    driver.back();
    driver.wait(0.5);
  }
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

// A chain's card in the shop opens its steps and names the next one's price, and a step for red diamonds asks first in
// the purchase popup, as every purchase for them does.
TEST_F(Shop, AChainsCardOpensItsStepsAndAStepForRedDiamondsAsksFirst) {
  const auto rubies = [] { return PlayerDataSet::playerCash()->totalRCash(); };
  const auto bought = [this] { return driver.network().sentTo("in_app/buy_red").size(); };
  // Read at the start, so both later balances are compared with it: unchanged before the
  // confirmation and 100 less after it.
  const int64_t held = rubies();
  open();
  driver.tap("ShopInApp/tabs/Package");
  reveal(2);
  ASSERT_EQ(textOf("ShopInApp/scroll/2/titleText"), "Voyager's first step");
  EXPECT_EQ(textOf("ShopInApp/scroll/2/buyBtn/costText"), Locale::get("INAPP.FREE_COST_TEXT"))
      << "the gift comes first";
  driver.tap("ShopInApp/scroll/2/buyBtn");
  driver.expect(Type::ShopInAppChain);
  // The first step is a gift and leads straight to the rewards. Only then does the second step's
  // button start a purchase.
  driver.tap("ShopInAppChain/steps/step[0]/buyBtn");
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  driver.tap("ShopInAppChain/steps/step[1]/buyBtn");
  driver.expect(Type::ShopInAppPurchasePackage);
  // The step's tap has opened the popup and done nothing else: no request has been sent and the
  // balance is the same.
  EXPECT_EQ(bought(), 0u) << "nothing is spent before the purchase popup's button";
  EXPECT_EQ(rubies(), held);
  driver.tap("ShopInAppPurchasePackage/buyBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(bought(), 1u);
  EXPECT_EQ(rubies(), held - 100);
  driver.tap("RewardList/closeBtn");
  // Leaves the popup with the steps, so that the card behind it can be read. It must have moved on
  // by two steps without the shop being opened again.
  driver.back();
  driver.wait(0.5);
  EXPECT_EQ(textOf("ShopInApp/scroll/2/buyBtn/costText"), " 200") << "the third step is next, after its rubies' icon";
}
