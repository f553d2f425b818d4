#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "engine/system/Application.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/options/GameOptionManager.h"
#include "game/services/AdsManager.h"
#include "game/services/InAppReviewManager.h"
#include "game/services/LocalNotifications.h"
#include "game/services/StoreManager.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/Web3Manager.h"
#include "support/Session.h"
#include "util/Setting.h"
#include "util/TimeControl.h"

namespace {

// Acts on whatever the StandIn popup is currently asking, so callers first step until it is shown.
void press(std::string_view button) { ui::Button(UIManager::get(UI::Type::StandIn)->root().child(button)).invoke(); }

TEST(StandInAd, AnswersExactlyOnceHoweverItEnds) {
  // The first ending does nothing: the ad runs out by itself within the seconds stepped and counts
  // as earned. Going back or hiding the popups counts as failed.
  const std::pair<std::function<void()>, const char*> endings[] = {{[] {}, "earned "},
                                                                   {[] { press("confirmBtn"); }, "earned "},
                                                                   {UIManager::onBack, "failed "},
                                                                   {UIManager::HideAllPopup, "failed "}};
  for (const auto& [end, expected] : endings) {
    std::string calls;
    AdsManager::Show(AdsManager::AdType::Gacha, [&] { calls += "earned "; }, [&] { calls += "failed "; });
    stepSeconds(1);
    end();
    // Stepping on past the end gives a late second answer time to arrive; it would show as two
    // words in calls.
    stepSeconds(6);
    EXPECT_EQ(calls, expected);
  }
}

TEST(StandInStore, GivesAReceiptAndRefusesASecondPurchaseMeanwhile) {
  std::vector<std::string> outcomes;
  const auto note = [&](bool isBought, std::string data) { outcomes.push_back(fmt::format("{} {}", isBought, data)); };
  platform::services().store->purchase({"gems_1", "0.99 USD"}, note);
  // Asked while the first purchase still waits for its button, so it is refused, and its outcome
  // comes first in the list.
  platform::services().store->purchase({"gems_2", "1.99 USD"}, note);
  stepFrames(2);
  press("confirmBtn");
  stepFrames(3);
  EXPECT_THAT(outcomes, testing::ElementsAre("false UserCancelled", testing::ContainsRegex("^true .*gems_1")));
}

TEST(StandInStore, ConnectsWhenAllowedAndThenStaysConnected) {
  const auto store = platform::desktopServices().store;
  std::vector<std::string> outcomes;
  const auto note = [&](bool isOpen, std::string reason) { outcomes.push_back(fmt::format("{} {}", isOpen, reason)); };
  for (const auto* button : {"declineBtn", "confirmBtn"}) {
    store->connect(note);
    stepFrames(2);
    press(button);
    stepFrames(2);
  }
  // No press follows this one: a connected store answers true without a popup.
  store->connect(note);
  stepFrames(2);
  EXPECT_FALSE(UIManager::isActive(UI::Type::StandIn)) << "asked only until connected";
  EXPECT_THAT(outcomes, testing::ElementsAre("false ServiceUnavailable", "true ", "true "));
}

TEST(StoreManager, SendsTheServerAReceiptOnlyForACompletedPurchase) {
  Session session;
  const auto product = makeRef<InAppProviderModel>();
  product->code = "gems_1";
  // The server is made to turn the receipt down with 406; the request still counts as sent.
  session.network().fail("in_app/buy_in_app", 406);
  for (const auto* button : {"declineBtn", "confirmBtn"}) {
    StoreManager::StartPurchase(product);
    stepSeconds(0.5);
    press(button);
    stepSeconds(0.5);
  }
  // Two purchases were started, but the declined one must send nothing.
  ASSERT_EQ(session.network().sentTo("in_app/buy_in_app").size(), 1u);
  EXPECT_THAT(session.lastFields("in_app/buy_in_app"), testing::ContainsRegex("data=[A-Za-z0-9+/]{20}"));
}

TEST(StandInWebView, OpensTheBrowserOnlyWhenAskedAndClosesEitherWay) {
  std::string calls;
  engine::Application::onLinkOpened().add([&](std::string_view url) { calls += url; });
  for (const auto* button : {"declineBtn", "confirmBtn"}) {
    platform::services().webView->open({.url = "https://velkor.example/", .onClosed = [&] { calls += " closed "; }});
    stepSeconds(0.5);
    press(button);
    stepSeconds(0.5);
  }
  // The declined page gives just " closed "; the confirmed one opens the link first and then
  // closes.
  EXPECT_EQ(calls, " closed https://velkor.example/ closed ");
}

TEST(StandInWallet, AnswersEveryRequestThroughTheBridge) {
  using enum Web3Manager::Event;
  std::vector<Web3Manager::Event> events;
  const auto listener =
      Web3Manager::onEvent().add([&](Web3Manager::Event event, std::string) { events.push_back(event); });
  auto& wallet = *platform::services().wallet;
  const auto answer = [](std::string_view button) {
    stepSeconds(0.5);
    press(button);
    stepSeconds(0.5);
  };
  for (const auto* button : {"declineBtn", "confirmBtn"}) {
    wallet.connect();
    answer(button);
    wallet.pay("order");
    answer(button);
  }
  Web3Manager::GetBalanceWeb();
  stepFrames(2);
  // In order: declined connect, declined payment, confirmed payment, balance. The confirmed
  // connect adds no event here and shows in WalletAddress instead.
  EXPECT_THAT(events, testing::ElementsAre(WalletError, PaymentCancelled, PaymentSent, BalanceReceived));
  EXPECT_NE(Setting::WalletAddress, "");
  wallet.disconnect();
  stepFrames(2);
  EXPECT_EQ(Setting::WalletAddress, "");
  Web3Manager::onEvent().remove(listener);  // it writes into this test's frame
}

TEST(InAppReviewManager, AsksAtMostOnceAGameDay) {
  Session session;
  EXPECT_TRUE(InAppReviewManager::CanShowReview());
  InAppReviewManager::ShowReview();
  // The review time is set by hand, so the refusal below rests on the stored time and not on what
  // ShowReview does.
  ContentsDataSet::playerContents()->review_time = TimeControl::getCurrentServerTime();
  EXPECT_FALSE(InAppReviewManager::CanShowReview());
}

struct RecordedNotifications final : platform::Notifications {
  void schedule(const Notice& notice) override { hours.push_back(notice.delaySeconds / 3600); }
  void cancelAll() override { hours.clear(); }
  std::string pushToken() const override { return {}; }

  // Static, so the test can read it after the recorder has been handed to the services. cancelAll
  // empties it, which is why each check below sees just the latest schedule.
  static inline std::vector<int64_t> hours;
};

TEST(LocalNotifications, FollowTheOptionsAndWaitForTheMorning) {
  platform::services().notifications = std::make_unique<RecordedNotifications>();
  engine::Clock::setUtcOffset(8 * 3600);  // 23:00
  // Only the reminders of absence, whatever player an earlier game in this program left loaded.
  GameOptionManager::SetBool(GameOptionManager::PUSH_TICKET_ENABLE, false);
  GameOptionManager::SetBool(GameOptionManager::PUSH_IDLE_REWARD_ENABLE, false);
  LocalNotifications::schedule();
  EXPECT_THAT(RecordedNotifications::hours, testing::ElementsAre(72, 168));

  GameOptionManager::SetBool(GameOptionManager::PUSH_NIGHT_ENABLE, false);
  LocalNotifications::schedule();
  // 72 and 168 hours are whole days, so both notices would arrive at 23:00 again; nine hours more
  // move them to 08:00.
  EXPECT_THAT(RecordedNotifications::hours, testing::ElementsAre(72 + 9, 168 + 9));

  GameOptionManager::SetBool(GameOptionManager::PUSH_NOT_CONNECTED_ENABLE, false);
  LocalNotifications::schedule();
  // An empty list also shows that schedule withdraws the earlier notices even when it has none to
  // add.
  EXPECT_THAT(RecordedNotifications::hours, testing::IsEmpty());
}

}  // namespace
