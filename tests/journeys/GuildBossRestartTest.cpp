/*
 * Follows the guild boss page through a restart and through a detour to the guild's page. For the
 * restart, one process lights the torch, fights and pays for a research, and a second reads the
 * results from the same data folder. The detour needs no folder and runs wholly in another
 * process. Both reach the boss through one helper, which starts from the stage screen.
 */
#include <filesystem>

#include <unistd.h>

#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "support/Screens.h"
#include "support/Testing.h"
#include "view/guild/work/PopupGuildResearchMultiPay.h"

using testing::IsEmpty;
using UI::Type;

namespace {

void openGuildBoss(drive::Driver& driver) {
  driver.tap("StageMain/worldmapBtn");
  driver.expect(Type::Worldmap);
  driver.waitUntil([] { return widget("Worldmap/guildBoss").isShown(); }, "the guild boss's tile");
  driver.wait(1.5);
  driver.tap("Worldmap/guildBoss");
  driver.expect(Type::GuildBoss, 20);
  // The notice of a next boss does not come on every visit, so it is closed only when it is up;
  // left open, it would stand over the page.
  if (UIManager::isActive(Type::GuildBossNextBoss)) driver.tap("GuildBossNextBoss/closeBtn");
  driver.wait(0.5);
}

/// Lights the torch, fights the guild boss once and pays into a research, then quits.
void fightAndResearch(const std::filesystem::path& dataDir) {
  drive::Driver driver({.veteran = true, .dataDir = dataDir});
  driver.start();
  openGuildBoss(driver);
  driver.tap("GuildBoss/torchBtn");
  driver.tap("GuildBossTorch/torchBtn");
  driver.wait(1);
  driver.tap("GuildBoss/battleBtn");
  driver.tap("CommonPopup/yesBtn");
  driver.expect(Type::GuildBossBattleResult, 200);
  driver.tap("GuildBossBattleResult/confirmBtn");
  driver.expect(Type::GuildBoss, 30);  // back on its page
  driver.wait(2);                      // the result's closing closes every popup
  // Shown directly instead of by taps, and only after the wait above: shown sooner, the popup
  // would be closed along with the result's.
  UIManager::show(Type::GuildResearchMultiPay,
                  PopupGuildResearchMultiPay::makeParam(GuildDataSet::getResearchModelList().at(0)));
  driver.expect(Type::GuildResearchMultiPay);
  driver.tap("GuildResearchMultiPay/confirmBtn");
  driver.wait(1);
  driver.quit();
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

}  // namespace

TEST(GuildBossRestart, AFightTheTorchAndAResearchAreThereAtTheNextStart) {
  // The process id in the name keeps the folders of runs at the same time apart.
  const auto dataDir = std::filesystem::path(testing::TempDir()) / fmt::format("velkor-guildboss-{}", testProcessId());
  std::filesystem::create_directories(dataDir);
  ASSERT_TRUE(passesInAnotherProcess([&] { fightAndResearch(dataDir); }));
  {
    drive::Driver driver({.dataDir = dataDir});
    driver.start();
    // The first research of the list again, the one paid for in the other process, so the level
    // read next is that payment's.
    const int research = GuildDataSet::getResearchModelList().at(0)->id;
    EXPECT_EQ(GuildDataSet::getCurResearchLevel(research), 1) << "the whole level's 500 from 3,000";
    openGuildBoss(driver);
    // One fight of the three is used up, which agrees with the battle count of 1 below.
    EXPECT_EQ(textOf("GuildBoss/ticketBtn/ticketText"), "2 / 3");
    EXPECT_TRUE(GuildBossDataSet::IsTorchActive());
    EXPECT_EQ(GuildBossDataSet::GetPlayerGuildBoss()->battle_count, 1);
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }
  // Comes after the block, so the driver is already destroyed when its folder is deleted.
  std::filesystem::remove_all(dataDir);
}

// The guild boss page takes the stage's screens away; the way to the guild's page and back out of it brings them back.
TEST(GuildBossRestart, TheGuildsPageReachedFromTheBossLeadsBackToTheStage) {
  ASSERT_TRUE(passesInAnotherProcess([] {
    drive::Driver driver({.veteran = true});
    driver.start();
    openGuildBoss(driver);
    driver.tap("GuildBoss/guildBtn");
    driver.expect(Type::GuildMain, 10);
    driver.wait(1);
    // Clears what lies over the guild's page, so that the tap on its close button can reach it.
    UIManager::HideAllPopup();  // the guild's daily reward
    driver.wait(0.5);
    driver.tap("GuildMain/closeBtn");
    driver.wait(2);
    // Both screens have to be back; the stage without its bottom menu would fail.
    EXPECT_TRUE(UIManager::isActive(Type::StageMain) && UIManager::isActive(Type::BottomMenu));
    EXPECT_THAT(driver.takeProblems(), IsEmpty());
  }));
}
