#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/system/Application.h"
#include "game/data/event/EventHotTimeModel.h"
#include "game/data/event/GameEvent.h"
#include "game/data/mission/PeriodMissionModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/screens/Event.h"
#include "support/Screens.h"
#include "util/Locale.h"
#include "util/TimeControl.h"

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Type;

namespace {

using MissionState = MissionModel::MissionState;

struct EventPage : testing::Test {
  EventPage() {
    driver.start();
    UIManager::onToast().add([this](const std::string& text) { toasts.push_back(text); });
  }
  ~EventPage() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void tapAndWait(std::string_view button, double seconds = 0.5) {
    driver.tap(button);
    driver.wait(seconds);
  }

  /// From the stage's drawer of events.
  void openWeek() {
    tapAndWait("StageMain/eventsBtn");
    tapAndWait("StageMain/periodMissionBtn1", 1);
    driver.expect(Type::Event);
    driver.wait(1);
  }

  static Ref<PlayerPeriodMission> mission() { return PeriodMissionDataSet::GetPlayerMission(1); }
  static int stateOf(int day, int id) {
    return static_cast<int>(PeriodMissionDataSet::GetPlayerDetail(1, day, id)->state);
  }

  drive::Driver driver{{.veteran = true}};
  std::vector<std::string> toasts;
};

TEST_F(EventPage, TheWeekListsClaimableTasksFirstAndEachClaimAddsItsScore) {
  openWeek();
  int claimable = 0;
  for (const int id : {1, 2, 3}) claimable += stateOf(1, id) == static_cast<int>(MissionState::CanClear);
  ASSERT_GE(claimable, 2) << "the veteran has come to the day with summons and stages behind him";
  EXPECT_EQ(widget("Event/detailScroll/0").number("look"), 0);

  tapAndWait("Event/detailScroll/0/getRewardBtn", 1);
  driver.expect(Type::RewardList);
  driver.back();
  driver.wait(0.5);
  EXPECT_EQ(mission()->score, 10);
  EXPECT_EQ(textOf("Event/totalScoreText"), "10");

  tapAndWait("Event/clearAllBtn", 1);
  driver.expect(Type::RewardList);
  driver.back();
  driver.wait(0.5);
  EXPECT_EQ(mission()->score, 10 * claimable);
  toasts.clear();
  tapAndWait("Event/clearAllBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("MISSION.CANNOT_ALL_RECEIVE")));
  // What is left in progress comes before what was claimed.
  EXPECT_EQ(widget("Event/detailScroll/0").number("look"), claimable == 3 ? 2 : 1);
  EXPECT_EQ(widget("Event/detailScroll/2").number("look"), 2);

  // Day 3 has not come: its toggle is locked, and its tasks are listed as they stand.
  EXPECT_TRUE(widget("Event/daySlots/3/lockObj").isShown());
  EXPECT_FALSE(widget("Event/daySlots/3/reddotObj").isShown());
  tapAndWait("Event/daySlots/3");
  EXPECT_EQ(widget("Event/detailScroll/0").number("look"), 1);
  toasts.clear();
  tapAndWait("Event/detailScroll/0/getRewardBtn");
  EXPECT_THAT(toasts, ElementsAre(Locale::get("SERVER_mission_cannot_clear")));
}

TEST_F(EventPage, AScoreStepGoesToTheMailboxOnce) {
  // A week on, the tasks of every day have come.
  driver.suspend(6 * TimeControl::DAY_SECONDS);
  driver.wait(3);
  driver.closeStartNotices();
  openWeek();
  for (int day = 1; day <= PeriodMissionDataSet::MAX_DAY; ++day) {
    tapAndWait(fmt::format("Event/daySlots/{}", day));
    if (!UIManager::isActive(Type::Event)) break;
    driver.tap("Event/clearAllBtn");
    driver.wait(1);
    if (UIManager::isActive(Type::RewardList)) driver.back();
    driver.wait(0.5);
  }
  ASSERT_GE(mission()->score, 40);
  ASSERT_TRUE(widget("Event/scoreSlots/1/getRewardBtn").isShown());
  tapAndWait("Event/scoreSlots/1/getRewardBtn", 1);
  driver.expect(Type::RewardList);
  EXPECT_EQ(mission()->get_score_id, 1);
  EXPECT_TRUE(MailDataSet::ExistNewMail());
  driver.back();
  driver.wait(0.5);
  EXPECT_FALSE(widget("Event/scoreSlots/1/getRewardBtn").isShown());
  EXPECT_TRUE(widget("Event/scoreSlots/1/alreadyGetObj").isShown());
}

TEST_F(EventPage, NoticesAreSortedTheirLinkOpensAndAnyCloseGoesOnWithTheStart) {
  std::vector<std::string> opened;
  engine::Application::onLinkOpened().add([&](std::string_view url) { opened.emplace_back(url); });
  int continued = 0;
  EventLogic::bannerListPage([&] { ++continued; });
  driver.expect(Type::event_notice);
  driver.wait(2);
  EXPECT_TRUE(widget("event_notice/scroll/0/imgMain").isShown()) << "the sandbox serves the picture";
  EXPECT_FALSE(widget("event_notice/communityBtn").isShown());

  // The order 3 notice comes first, and has a link.
  tapAndWait("event_notice/scroll/0");
  EXPECT_TRUE(widget("event_notice/bodyObj").isShown());
  tapAndWait("event_notice/communityBtn");
  EXPECT_THAT(opened, ElementsAre("https://community.velkor.example/belfry"));
  tapAndWait("event_notice/closeContentBtn");
  tapAndWait("event_notice/scroll/1");
  EXPECT_FALSE(widget("event_notice/communityBtn").isShown()) << "a notice without a link";

  driver.back();
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::event_notice));
  EXPECT_EQ(continued, 1) << "the back key goes on with the start of play too";
}

}  // namespace
