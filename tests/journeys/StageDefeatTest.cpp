#include <filesystem>

#include <unistd.h>

#include "drive/Driver.h"
#include "engine/world/Camera.h"
#include "game/combat/flow/CombatMain.h"
#include "support/Testing.h"
#include "util/LoadingManager.h"

namespace {

constexpr int FarStage = 22;

/// A new crew that wakes up two stages into the second land, where it cannot hold.
bool sailTooFar(const std::filesystem::path& dataDir) {
  return passesInAnotherProcess([&] {
    drive::Driver driver({.dataDir = dataDir});
    driver.start();
    driver.quit();  // which saves the voyage, so the server is changed after it
    stepSeconds(2);
    driver.server().run([](sandbox::Call& call) {
      call.state("player_sync_data").set("stage", FarStage).set("change_at", call.now());
      call.state("player").set("max_stage", FarStage);
    });
  });
}

}  // namespace

TEST(StageDefeat, KeepsSkyAndShipInSightWhileTheCrewFallsBack) {
  const TestFolder dataDir("defeat");
  ASSERT_TRUE(sailTooFar(dataDir));
  {
    drive::Driver driver({.dataDir = dataDir});
    driver.start();
    ASSERT_EQ(CombatMain::m_curStageIdx(), FarStage);

    constexpr double Frame = 1.0 / 60;
    double covered = 0;
    double longestCover = 0;
    double unseen = 0;
    for (double time = 0; time < 60 && CombatMain::m_curStageIdx() >= FarStage - 1; time += Frame) driver.wait(Frame);
    ASSERT_LT(CombatMain::m_curStageIdx(), FarStage - 1) << "the crew was not defeated";
    for (double time = 0; time < 20; time += Frame) {
      driver.wait(Frame);
      covered = LoadingManager::GetNowLoading(LoadingManager::LoadingType::Stage) ? covered + Frame : 0;
      longestCover = std::max(longestCover, covered);
      if (!engine::Camera::isAnyLive()) unseen += Frame;
    }
    // The cover dips in and out with the change of land, and never waits on the loading.
    EXPECT_LT(longestCover, 1.5);
    EXPECT_EQ(unseen, 0);
    EXPECT_TRUE(CombatMain::isPlaying());
    EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
  }
}
