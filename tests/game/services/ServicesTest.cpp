#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "game/options/GameOptionManager.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalNotifications.h"
#include "platform/Platform.h"
#include "support/Testing.h"

namespace {

void press(std::string_view button) { ui::Button(UIManager::get(UI::Type::StandIn)->root().child(button)).invoke(); }

TEST(StandInAd, AnswersExactlyOnceHoweverItEnds) {
  const std::pair<std::function<void()>, const char*> endings[] = {{[] {}, "earned "},
                                                                   {[] { press("confirmBtn"); }, "earned "},
                                                                   {UIManager::onBack, "failed "},
                                                                   {UIManager::HideAllPopup, "failed "}};
  for (const auto& [end, expected] : endings) {
    std::string calls;
    AdsManager::Show(AdsManager::AdType::Gacha, [&] { calls += "earned "; }, [&] { calls += "failed "; });
    stepSeconds(1);
    end();
    stepSeconds(6);
    EXPECT_EQ(calls, expected);
  }
}

TEST(StandInStore, GivesAReceiptAndRefusesASecondPurchaseMeanwhile) {
  std::vector<std::string> outcomes;
  const auto note = [&](bool isBought, std::string data) { outcomes.push_back(fmt::format("{} {}", isBought, data)); };
  platform::services().store->purchase({"gems_1", "0.99 USD"}, note);
  platform::services().store->purchase({"gems_2", "1.99 USD"}, note);
  stepFrames(2);
  press("confirmBtn");
  stepFrames(3);
  EXPECT_THAT(outcomes, testing::ElementsAre("false UserCancelled", testing::ContainsRegex("^true .*gems_1")));
}

struct RecordedNotifications final : platform::Notifications {
  void schedule(const Notice& notice) override { hours.push_back(notice.delaySeconds / 3600); }
  void cancelAll() override { hours.clear(); }
  std::string pushToken() const override { return {}; }

  static inline std::vector<int64_t> hours;
};

TEST(LocalNotifications, FollowTheOptionsAndWaitForTheMorning) {
  platform::services().notifications = std::make_unique<RecordedNotifications>();
  engine::Clock::setUtcOffset(8 * 3600);  // 23:00
  LocalNotifications::schedule();
  EXPECT_THAT(RecordedNotifications::hours, testing::ElementsAre(72, 168));

  GameOptionManager::SetBool(GameOptionManager::PUSH_NIGHT_ENABLE, false);
  LocalNotifications::schedule();
  EXPECT_THAT(RecordedNotifications::hours, testing::ElementsAre(72 + 9, 168 + 9));

  GameOptionManager::SetBool(GameOptionManager::PUSH_NOT_CONNECTED_ENABLE, false);
  LocalNotifications::schedule();
  EXPECT_THAT(RecordedNotifications::hours, testing::IsEmpty());
}

}  // namespace
