/*
 * Drives the client through taps to check the button that leads from a content page to the
 * familiar list. The way in is the main stage, then the world map, then a tile; the raid page is
 * entered through its logic instead. The fixture starts the driver before a test body runs, and
 * its destructor fails the test if the driver has gathered problems on the way.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/data/contents/ContentsModel.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/logic/RaidLogic.h"
#include "game/screens/Raid.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct FamiliarButton : testing::Test {
  FamiliarButton() : driver({.veteran = true}) { driver.start(); }
  ~FamiliarButton() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  void openFromMap(std::string_view tile, Type page) {
    driver.tap("StageMain/worldmapBtn");
    driver.expect(Type::Worldmap);
    // The map can be active before its tiles show, so a tile is tapped only after this wait and a
    // further pause.
    driver.waitUntil([] { return widget("Worldmap/flyIsland").isShown(); }, "the tiles to show");
    driver.wait(1.5);
    driver.tap(fmt::format("Worldmap/{}", tile));
    driver.expect(page);
    driver.wait(0.3);
  }

  /// The client forgets that the raid is open, as for a player who has not reached it yet.
  static void lockRaid() {
    const int raid = ContentsDataSet::GetContentsModel(ContentsModel::ContentsType::Raid)->id;
    std::string kept;
    // Ids are joined with a space after each: from 1, 2 and 3 with raid 2, the string is "1 3 ".
    for (const int id : ContentsDataSet::playerContents()->contentsList) {
      if (id != raid) kept += fmt::format("{} ", id);
    }
    ContentsDataSet::SetPlayerContents(Json::object({{"contents_list", kept}}), false);
  }

  drive::Driver driver;
};

TEST_F(FamiliarButton, AContentPageOpensTheFamiliarsOnceTheRaidIsOpen) {
  ASSERT_TRUE(ContentsDataSet::IsContentsUnlock(ContentsModel::ContentsType::Raid));
  openFromMap("tower", Type::Tower);
  driver.tap("Tower/familiarBtn");
  driver.expect(Type::FamiliarList);
  // The first step back closes the list, the second leaves the Tower for the map, where the next
  // tile can be tapped directly.
  driver.back();
  driver.wait(0.5);
  driver.back();
  driver.expect(Type::Worldmap);
  driver.tap("Worldmap/wasteland");
  driver.expect(Type::Wasteland);
  driver.wait(0.3);
  driver.tap("Wasteland/familiarBtn");
  driver.expect(Type::FamiliarList);
}

TEST_F(FamiliarButton, IsHiddenWhileTheRaidIsLocked) {
  lockRaid();
  openFromMap("tower", Type::Tower);
  EXPECT_FALSE(widget("Tower/familiarBtn").isShown());
}

TEST_F(FamiliarButton, TheRaidPageHasOneToo) {
  RaidLogic::Page([] {
    CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(GameMode::RaidReady, Party::PartyType::Raid, Type::Raid,
                                                               PageRaidScreen::MakeParam(false)));
  });
  driver.expect(Type::Raid);
  driver.wait(0.5);
  driver.tap("Raid/familiarBtn");
  driver.expect(Type::FamiliarList);
}

}  // namespace
