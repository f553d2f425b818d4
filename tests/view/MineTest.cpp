#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct Mine : testing::Test {
  Mine() { driver.start(); }
  ~Mine() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// As the world map's tile does it, with the player's record and level set first.
  void open(int cleared, int level, int tickets) {
    driver.server().run([=](sandbox::Call& call) {
      call.state("player_magicite_mine").set("stage", cleared).set("ticket", tickets);
      call.state("player").set("level", level);
      PlayerDataSet::updatePlayer(call.state("player"));
    });
    ContentsLogic::worldmapPage([] {
      CombatLobbyMain::EnterLobby(
          CombatLobbyMain::MakeBaseParam(GameMode::MagiciteReady, Party::PartyType::MagiciteMine, Type::MagiciteMine));
    });
    driver.expect(Type::MagiciteMine);
    driver.wait(0.5);
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(Mine, TheCursorStartsPastTheClearedStageWhenTheLevelAllowsAndGoesNoFurther) {
  // Stage 5 opens at level 32.
  open(4, 32, 2);
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "5");
  driver.tap("MagiciteMine/nextStageBtn");
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "5") << "two past the cleared stage is refused";
  driver.tap("MagiciteMine/prevStageBtn");
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "4");
  EXPECT_TRUE(widget("MagiciteMine/receivedObj").isShown());
}

TEST_F(Mine, ALevelTooLowKeepsTheClearedStageAndAFirstStageStaysPut) {
  open(4, 31, 0);
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "4");
  driver.tap("MagiciteMine/sweepBtn");
  EXPECT_FALSE(UIManager::isActive(Type::MultiPay)) << "no ticket, no sweep";

  UIManager::hide(Type::MagiciteMine);
  driver.wait(0.2);
  open(0, 20, 2);  // even stage 1 wants level 28
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "1");
  EXPECT_FALSE(widget("MagiciteMine/prevStageBtn").isShown());
}
