/*
 * Wins a floor in one process and checks in a second that the win is kept. Both runs reach the
 * page through the same helper, which also checks that the season is running, so the restarted
 * game must pass those checks again. The two share their state through the data folder.
 */
#include <filesystem>

#include <unistd.h>

#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data_set/GVGDataSet.h"
#include "support/Screens.h"
#include "support/Testing.h"
#include "util/TimeControl.h"

using testing::IsEmpty;
using UI::Type;

namespace {

constexpr int64_t Week = 7 * 24 * 3600;

/// The floor battles' tile is up while the calendar's season runs, and leads to their page.
void openFloors(drive::Driver& driver) {
  driver.tap("StageMain/worldmapBtn");
  driver.expect(Type::Worldmap);
  driver.waitUntil([] { return widget("Worldmap/gvg").isShown(); }, "the floor battles' tile");
  driver.wait(1.5);
  driver.tap("Worldmap/gvg");
  driver.expect(Type::GVG, 20);
  const int64_t now = TimeControl::getCurrentServerTime();
  const auto rules = GVGDataSet::GetConstModel();
  // Both bounds are strict: a season that starts or ends at this very second fails.
  EXPECT_LT(rules->start_at, now);
  EXPECT_GT(rules->end_at, now);
  EXPECT_LE(rules->end_at - rules->start_at, Week) << "a season is a week of the calendar";
}

void winTheFirstFloor(const std::filesystem::path& dataDir) {
  drive::Driver driver({.veteran = true, .dataDir = dataDir});
  driver.start();
  openFloors(driver);
  driver.tap("GVG/battleBtn");
  // The long limit covers the whole battle; the way back to the page below gets 30.
  driver.expect(Type::BattleResultGVG, 300);
  driver.tap("BattleResultGVG/confirmBtn");
  driver.expect(Type::GVG, 30);
  EXPECT_EQ(GVGDataSet::playerGVG()->floor, 1);
  driver.quit();
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

}  // namespace

TEST(FloorBattleSeason, TheSeasonAndAWonFloorAreThereAtTheNextStart) {
  const TestFolder dataDir("floors");
  ASSERT_TRUE(passesInAnotherProcess([&] { winTheFirstFloor(dataDir); }));
  {
    // The folder object is declared outside this block, so it outlives the driver that uses it.
    drive::Driver driver({.dataDir = dataDir});
    driver.start();
    openFloors(driver);
    EXPECT_EQ(GVGDataSet::playerGVG()->floor, 1);
    EXPECT_EQ(textOf("GVG/clearLevelText"), "Lv. 10");
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }
}
