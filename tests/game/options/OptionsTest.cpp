/*
 * Checks that stored options reach the engine clock, that volumes are saved as decibels, and that
 * the idle safe mode starts on time; the safe-mode test carries its timer state from step to step.
 */
#include "control/sound/SoundManager.h"
#include "engine/core/Clock.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/options/GameOptionManager.h"
#include "game/options/GameSafeModeLogic.h"
#include "support/Testing.h"
#include "util/CSave.h"

namespace {

TEST(GameOptions, InitAppliesTheStoreAndWritesTheDefaultsBack) {
  CSave::SetInt(GameOptionManager::GAME_FRAME_RATE, 1);
  GameOptionManager::Init();
  EXPECT_EQ(engine::Clock::targetFrameRate(), 45);
  EXPECT_TRUE(CSave::GetBool(GameOptionManager::PUSH_NIGHT_ENABLE));

  GameOptionManager::SetGameFrameRate(5);
  EXPECT_EQ(engine::Clock::targetFrameRate(), 30);
}

TEST(GameOptions, VolumesAreStoredInDecibels) {
  SoundManager::init();
  // Plain 20 * log10 would give about +6 for 2 and -46 for 0.005, but the stored value stops at 0
  // for the loud input and drops to -80 for the very quiet one.
  for (const auto& [volume, decibels] : {std::pair{2.f, 0.f}, {0.1f, -20.f}, {0.005f, -80.f}, {0.f, -80.f}}) {
    SoundManager::SetVolume(SoundManager::SoundType::BGM, volume);
    EXPECT_FLOAT_EQ(CSave::GetFloat("bgm_volumn"), decibels);
  }
}

TEST(SafeMode, ComesAMinuteAfterTheLastTouchUnlessLockedOrInACutscene) {
  using namespace GameSafeModeLogic;
  const auto isActiveAfter = [](double seconds) {
    stepSeconds(seconds);
    CheckStartSafeMode();
    return isActive();
  };
  GameOptionManager::SetSafeModeOn(true);
  Init();
  EXPECT_FALSE(isActiveAfter(59));
  ResetSafeTime();
  EXPECT_FALSE(isActiveAfter(59));
  EXPECT_TRUE(isActiveAfter(2));

  SetActiveSafeMode(false);
  SetSafeLock(true);
  EXPECT_FALSE(isActiveAfter(100));
  SetSafeLock(false);
  // Unlocking neither counts the 100 locked seconds in full nor asks for a fresh minute: 19
  // seconds are too few, yet 21 are enough as soon as the cutscene ends.
  EXPECT_FALSE(isActiveAfter(19));
  ContentsDataSet::setCutscenePlayData(3, false);
  EXPECT_FALSE(isActiveAfter(2));
  ContentsDataSet::setCutscenePlayData(-1, false);
  EXPECT_TRUE(isActiveAfter(0));
}

}  // namespace
