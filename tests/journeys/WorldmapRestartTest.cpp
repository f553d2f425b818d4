/*
 * Climbs a tower floor and restores a relic in one process, then starts a new driver on the same
 * data folder and checks that both came back. That folder is the only link between the two halves,
 * so the first must have quit before the second starts.
 */
#include <filesystem>

#include <unistd.h>

#include "control/ui/UIManager.h"
#include "control/widgets/UITypeSetting.h"
#include "drive/Driver.h"
#include "game/data/relic/Relic.h"
#include "game/data/tower/PlayerTower.h"
#include "game/data_set/RelicDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "support/Screens.h"
#include "support/Testing.h"

using testing::IsEmpty;
using UI::Type;

namespace {

void openTower(drive::Driver& driver) {
  driver.tap("StageMain/worldmapBtn");
  driver.expect(Type::Worldmap);
  // The world map being open does not mean that its tower tile is shown yet, so the tap waits for
  // the tile itself.
  driver.waitUntil([] { return widget("Worldmap/tower").isShown(); }, "the tower tile");
  driver.tap("Worldmap/tower");
  driver.expect(Type::Tower, 20);
}

/// Climbs a floor of the tower and restores a relic, then quits.
void climbAndRestore(const std::filesystem::path& dataDir) {
  drive::Driver driver({.veteran = true, .dataDir = dataDir});
  driver.start();
  openTower(driver);
  driver.tap("Tower/battleBtn");
  driver.waitUntil([] { return UIManager::isActive(Type::BattleResultTower); }, "the tower's result", 200);
  driver.tap("BattleResultTower/confirmBtn");
  driver.expect(Type::Tower, 30);
  driver.back();
  driver.expect(Type::Worldmap);

  UIManager::show(Type::RelicList);
  driver.tap("RelicList/scroll/0/relic1");
  driver.tap("RelicRestore/restoreBtn");
  driver.expect(Type::RelicRestoreResult, 10);
  // Checked before quitting, so that a climb that never counted is told apart from one lost over
  // the restart.
  EXPECT_EQ(TowerDataSet::getPlayerTower()->floor, 2);
  driver.quit();
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

}  // namespace

TEST(WorldmapRestart, AClimbedFloorAndARestoredRelicAreThereAtTheNextStart) {
  const TestFolder dataDir("worldmap");
  // Another process keeps static state such as the data sets out of this one: what is read below
  // must have been loaded again.
  ASSERT_TRUE(passesInAnotherProcess([&] { climbAndRestore(dataDir); }));
  {
    drive::Driver driver({.dataDir = dataDir});
    driver.start();
    EXPECT_TRUE(RelicDataSet::GetPlayerRelic(11)->is_restore);
    UIManager::show(Type::RelicList);
    driver.wait(0.5);
    EXPECT_EQ(UITypeSetting(widget("RelicList/scroll/0/relic1")).currentId(), 2) << "the restored look";
    UIManager::hide(Type::RelicList);
    driver.wait(0.5);
    openTower(driver);
    EXPECT_EQ(textOf("Tower/floorText"), "Floor 2");
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }
}
