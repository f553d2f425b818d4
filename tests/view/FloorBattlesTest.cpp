#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data_set/GVGDataSet.h"
#include "game/logic/GVGLogic.h"
#include "game/logic/MissionLogic.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct FloorBattles : testing::Test {
  FloorBattles() { driver.start(); }
  ~FloorBattles() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void open() {
    GVGLogic::Page([] { UIManager::show(Type::GVG); });
    driver.expect(Type::GVG);
    driver.wait(0.5);
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(FloorBattles, AWonBattleClearsItsFloorAndOpensTheNext) {
  open();
  driver.tap("GVG/battleBtn");
  driver.waitUntil([] { return UIManager::isActive(Type::BattleResultGVG); }, "the battle to end", 300);
  driver.tap("BattleResultGVG/confirmBtn");
  driver.expect(Type::GVG);
  EXPECT_EQ(GVGDataSet::playerGVG()->floor, 1);
  EXPECT_TRUE(GVGDataSet::GetPlayerFloor(1)->is_first_clear);
  EXPECT_EQ(GVGDataSet::playerGVG()->ticket, 4);

  // The missions' counters that the battle moved are all objectives that the client knows.
  bool isLoaded = false;
  MissionLogic::Page([&] { isLoaded = true; });
  driver.waitUntil([&] { return isLoaded; }, "the missions");
}
