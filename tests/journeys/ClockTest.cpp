#include <cstdio>

#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/IdleRewardLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/screens/Screens.h"
#include "support/Testing.h"
#include "util/DateTime.h"
#include "util/LoadingManager.h"
#include "util/MM.h"
#include "util/TimeControl.h"

namespace {

constexpr double Hour = 3600;
/// The first after the driver's start.
constexpr int64_t Midday = TestStartTime + 21 * Hour;

class Clocks : public testing::Test {
 protected:
  void SetUp() override {
    subscriptions.add(MM::Key::DailyTimerComplete, [this] { resets.push_back(driver.trueTime()); });
  }

  void TearDown() override {
    EXPECT_FALSE(LoadingManager::GetNowLoading());
    EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
  }

  void sleepUntil(double time) { driver.suspend(time - driver.trueTime()); }

  void useAnAdOfTheDay() {
    IdleRewardLogic::BaseRewardAdv({});
    driver.wait(1);
    ASSERT_EQ(adsUsed(), 1);
  }

  static int adsUsed() { return IdleRewardDataSet::playerIdleRewardBase()->adv_count; }

  /// At the reset, the events' start is checked and their list refreshed, once each.
  void expectTheDayToTurnAtMidday() {
    resets.clear();
    const auto sent = [&] {
      return std::pair{driver.network().sentTo("event/check_event_start").size(),
                       driver.network().sentTo("event/refresh").size()};
    };
    sleepUntil(Midday - 5);
    driver.wait(3);
    EXPECT_EQ(adsUsed(), 1);
    const auto before = sent();
    driver.wait(8);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_NEAR(resets[0], Midday, 2);
    EXPECT_EQ(adsUsed(), 0);
    EXPECT_EQ(sent(), (std::pair{before.first + 1, before.second + 1}));
  }

  drive::Driver driver{{.veteran = true}};
  MM::Subscriptions subscriptions;
  std::vector<int64_t> resets;
};

TEST_F(Clocks, TheDayTurnsAtTheServersMiddayWhateverTheDeviceSays) {
  driver.shiftDeviceClock(-400 * 24 * Hour - 5.3 * Hour);
  engine::Clock::setUtcOffset(5.5 * Hour);
  driver.start();
  useAnAdOfTheDay();
  expectTheDayToTurnAtMidday();
}

TEST_F(Clocks, SettingTheDeviceForwardGainsNothingAndDoesNotLoseTheRealReset) {
  sleepUntil(Midday - Hour);
  driver.start();
  useAnAdOfTheDay();
  driver.shiftDeviceClock(8 * Hour);
  driver.wait(3);
  EXPECT_EQ(adsUsed(), 1);

  PlayerLogic::checkServerTime();
  driver.wait(1);
  EXPECT_NEAR(TimeControl::getCurrentServerTime(), driver.trueTime(), 1);
  expectTheDayToTurnAtMidday();
}

TEST_F(Clocks, AfterEightHoursOfSleepTheDayHasTurnedOnceAndTheVoyageGoesOn) {
  sleepUntil(Midday - 3 * Hour);
  driver.start();
  useAnAdOfTheDay();
  const int stage = CombatMain::m_curStageIdx();
  const auto playTime = PlayerDataSet::playerStageInfo()->PlayTime;

  driver.suspend(8 * Hour);
  driver.wait(3);
  EXPECT_EQ(resets.size(), 1u);
  EXPECT_EQ(adsUsed(), 0);
  EXPECT_NEAR(PlayerDataSet::playerStageInfo()->PlayTime, playTime + 3, 1);

  driver.tap("EnumInfo/voyageLogBtn");
  driver.tap("PopupIdleRewardBase/getBtn");
  driver.expect(UI::Type::RewardList);
  driver.waitUntil([stage] { return CombatMain::m_curStageIdx() != stage; }, "another stage", 120);
  driver.quit();
  EXPECT_EQ(driver.network().sentTo("player/sync").back().status, 200);
}

// The game's own server on the device keeps the device's time, so a clock three days ahead takes the account with it.
// Put right, the clock finds the account waiting at the time already played: the voyage log and the ads tell why, and
// till when, and once the clock has passed the time played the log pays again.
TEST_F(Clocks, AClockThatRanAheadAndWasPutRightSaysWhyNothingComesAndTillWhenThenPaysAgain) {
  driver.start();
  driver.passTime(3 * 24 * Hour);
  PlayerLogic::checkServerTime();
  driver.wait(1);
  useAnAdOfTheDay();
  IdleRewardLogic::BaseReward({});
  driver.wait(1);
  const int64_t played = driver.trueTime();

  driver.suspend(-3 * 24 * Hour);
  PlayerLogic::checkServerTime();
  driver.wait(1);
  ASSERT_TRUE(TimeControl::isAccountClockAhead());
  const auto expectTheWaitTold = [&](std::string_view button) {
    driver.tap(button);
    driver.expect(UI::Type::SystemPopup);
    const std::string told = driver.textOf("SystemPopup/messageText");
    EXPECT_THAT(told, testing::HasSubstr("your device's clock has not reached")) << button;
    EXPECT_THAT(told, testing::HasSubstr(DateTime{static_cast<double>(played)}.toString("yyyy-MM-dd"))) << button;
    driver.tap("SystemPopup/yesBtn");
  };
  // A start of play tells it first, before anything else, in place of the report of an absence.
  UIManager::restartStartPopups();
  UIManager::eventUpdateCheck();
  driver.expect(UI::Type::SystemPopup);
  EXPECT_THAT(driver.textOf("SystemPopup/messageText"), testing::HasSubstr("no new day begins"));
  driver.tap("SystemPopup/yesBtn");
  for (int step = 0; step < 6; ++step) {  // the rest of the start of play: the attendance, the notices, the gift
    driver.wait(1);
    UIManager::HideAllPopup();
  }

  // A minute on, the account's clock still stands at the time played, so the log's least time has not passed: the
  // claim that the server would refuse is not sent, and the log says why. The ad's cool-down, begun at the time played,
  // counts down to when the server's own clock gets there.
  driver.suspend(61);
  driver.tap("EnumInfo/voyageLogBtn");
  const auto claims = driver.network().sentTo("idle_reward/base_reward").size();
  expectTheWaitTold("PopupIdleRewardBase/getBtn");
  EXPECT_EQ(driver.network().sentTo("idle_reward/base_reward").size(), claims);
  driver.tap("PopupIdleRewardBase/getNowBtn");
  expectTheWaitTold("PopupIdleRewardBaseGetNow/advGetBtn");
  EXPECT_EQ(adsUsed(), 1);
  int minutes = 0, seconds = 0;
  const std::string coolDown = driver.textOf("PopupIdleRewardBaseGetNow/advTickText");
  ASSERT_EQ(std::sscanf(coolDown.c_str(), "%d:%d", &minutes, &seconds), 2) << coolDown;
  EXPECT_NEAR(minutes * 60 + seconds,
              IdleRewardDataSet::playerIdleRewardBase()->adv_refresh_tick_at - driver.trueTime(), 2)
      << coolDown;

  driver.suspend(3 * 24 * Hour + Hour);
  PlayerLogic::checkServerTime();
  driver.wait(1);
  EXPECT_FALSE(TimeControl::isAccountClockAhead());
  driver.back();
  driver.tap("PopupIdleRewardBase/getBtn");
  driver.expect(UI::Type::RewardList);
  EXPECT_NEAR(IdleRewardDataSet::playerIdleRewardBase()->reward_at, driver.trueTime(), 2);
}

}  // namespace
