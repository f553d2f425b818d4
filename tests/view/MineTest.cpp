#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/Locale.h"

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

TEST_F(Mine, OnlyTheStageAfterTheClearedOneOpensAndOnlyAClearedStageIsSwept) {
  // The level would open stage 6 too: only the record keeps it shut.
  open(4, 40, 2);
  ASSERT_EQ(textOf("MagiciteMine/stageText"), "5");
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  driver.tap("MagiciteMine/nextStageBtn");
  EXPECT_EQ(textOf("MagiciteMine/stageText"), "5") << "two past the cleared stage";
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("MAGICITEMINE.MUST_CLEAR_BEFORE")));

  toasts.clear();
  driver.tap("MagiciteMine/sweepBtn");
  EXPECT_FALSE(UIManager::isActive(Type::MultiPay)) << "stage 5 is not cleared yet";
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_magicitemine_sweep_lock")));
  driver.tap("MagiciteMine/prevStageBtn");
  driver.tap("MagiciteMine/sweepBtn");
  EXPECT_TRUE(UIManager::isActive(Type::MultiPay)) << "stage 4 is";
}

TEST_F(Mine, AStartWithoutATicketIsRefusedBeforeItIsSent) {
  std::vector<std::string> toasts;
  UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  open(4, 40, 0);
  driver.tap("MagiciteMine/startBtn");
  driver.wait(0.5);
  EXPECT_THAT(toasts, testing::ElementsAre(Locale::get("SERVER_lack_magicitemine_ticket")));
  EXPECT_THAT(driver.network().sentTo("magicite_mine/battle_start"), IsEmpty());
  EXPECT_TRUE(UIManager::isActive(Type::MagiciteMine));
}
