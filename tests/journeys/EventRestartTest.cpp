/*
 * Plays event rewards in one process and checks in a second that they outlast a restart. The first
 * run claims and sweeps by taps, then quits; the second starts a driver on the same data folder
 * and reads the data sets and the widgets. That folder is what carries the progress across, so the
 * first run has to end before the second driver starts.
 */
#include <filesystem>

#include <unistd.h>

#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventHotTimeModel.h"
#include "game/data/mission/PeriodMissionModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "support/Screens.h"
#include "support/Testing.h"

using testing::IsEmpty;
using UI::Type;

namespace {

/// Claims the week's first tasks and the hot-time gift, and sweeps a floor of the event dungeon; then quits.
void claimAndSweep(const std::filesystem::path& dataDir) {
  drive::Driver driver({.veteran = true, .dataDir = dataDir});
  driver.start();
  driver.tap("StageMain/eventsBtn");
  driver.tap("StageMain/periodMissionBtn1");
  driver.expect(Type::Event);
  driver.wait(1);
  driver.tap("Event/clearAllBtn");
  driver.expect(Type::RewardList);
  driver.wait(2);
  // One step back leaves the reward list, the next the page under it, so that the tap that follows
  // finds the stage's own button.
  driver.back();
  driver.wait(0.5);
  driver.back();
  driver.wait(0.5);

  driver.tap("StageMain/eventsBtn");
  driver.tap("StageMain/hotTimeEventButton");
  driver.expect(Type::HotTime);
  driver.tap("HotTime/claimBtn");
  driver.expect(Type::RewardList);
  driver.wait(2);
  driver.back();
  driver.wait(0.5);
  driver.back();
  driver.wait(0.5);

  driver.tap("StageMain/worldmapBtn");
  driver.expect(Type::Worldmap);
  driver.wait(3);
  driver.tap("Worldmap/eventDungeon");
  driver.expect(Type::EventDungeon, 20);
  driver.tap("EventDungeon/sweepBtn");
  driver.tap("PopupMultiPayEventDungeon/confirmBtn");
  driver.expect(Type::RewardList);

  EXPECT_EQ(EventDataSet::playerEventDungeon()->dungeon_ticket, 4) << "one of the day's five";
  driver.quit();
  // Asked after the quit, so that a problem met while quitting counts too.
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

}  // namespace

TEST(EventRestart, ClaimedTasksTheHotTimeGiftAndASweepAreThereAtTheNextStart) {
  const TestFolder dataDir("events");
  ASSERT_TRUE(passesInAnotherProcess([&] { claimAndSweep(dataDir); }));
  // Started without the veteran option, so the progress checked below has to come from the folder.
  drive::Driver driver({.dataDir = dataDir});
  driver.start();
  driver.wait(1);
  EXPECT_GT(PeriodMissionDataSet::GetPlayerMission(1)->score, 0);
  EXPECT_EQ(PeriodMissionDataSet::GetPlayerDetail(1, 1, 1)->state, MissionModel::MissionState::Clear);
  EXPECT_TRUE(EventDataSet::playerEventHotTime()->is_reward);
  EXPECT_EQ(EventDataSet::playerEventDungeon()->dungeon_ticket, 4);
  // The data alone would not show that the screens follow it, so the dots on the stage's button
  // and on the claim button are checked as well.
  EXPECT_FALSE(widget("StageMain/hotTimeEventButton").flag("redDot"));
  driver.tap("StageMain/eventsBtn");
  driver.tap("StageMain/hotTimeEventButton");
  driver.expect(Type::HotTime);
  EXPECT_FALSE(widget("HotTime/claimBtnReddot").isShown());
  driver.quit();
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}
