/*
 * Checks the key-value store by writing through one call and reading through another, first
 * directly and then through the sound volumes and the fast-mode switches that are kept in it. The
 * keys are shared by the whole store, so the tests delete or switch off much of what they set.
 */
#include <limits>

#include "control/sound/SoundManager.h"
#include "game/combat/flow/CombatState.h"
#include "support/Testing.h"
#include "util/CSave.h"

namespace {

// Each kind reads back what was written, at the ends of its range too, and an absent key gives the reader's own
// default, whatever the kind.
TEST(LocalStore, ReadsBackEachKindAndTheDefaultOfAnAbsentKey) {
  for (const int value : {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    CSave::SetInt("int", value);
    EXPECT_EQ(CSave::GetInt("int", 7), value);
  }
  for (const int64_t value : {int64_t{0}, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
    CSave::SetLong("long", value);
    EXPECT_EQ(CSave::GetLong("long", 7), value);
  }
  // The low end is lowest(), since min() of a float is the smallest positive normal number, not
  // the most negative one.
  for (const float value : {0.f, -80.f, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()}) {
    CSave::SetFloat("float", value);
    EXPECT_EQ(CSave::GetFloat("float", 7), value);
  }
  for (const bool value : {true, false}) {
    CSave::SetBool("bool", value);
    // The default is the opposite of what was stored, so a read that fell back to it would fail
    // here.
    EXPECT_EQ(CSave::GetBool("bool", !value), value);
    EXPECT_EQ(CSave::GetInt("bool"), value ? 1 : 0) << "a flag is stored as 1 or 0";
  }
  CSave::SetString("text", "");
  EXPECT_TRUE(CSave::isExist("text"));
  EXPECT_EQ(CSave::GetString("text", "x"), "");

  for (const char* key : {"int", "long", "float", "bool", "text"}) CSave::DelData(key);
  EXPECT_FALSE(CSave::isExist("int"));
  EXPECT_EQ(CSave::GetInt("int", 7), 7);
  // Without a default of the caller's own, an absent number reads as 0, and an absent flag below
  // as false.
  EXPECT_EQ(CSave::GetInt("int"), 0);
  EXPECT_EQ(CSave::GetLong("long", -7), -7);
  EXPECT_EQ(CSave::GetFloat("float", 0.5f), 0.5f);
  EXPECT_TRUE(CSave::GetBool("bool", true));
  EXPECT_FALSE(CSave::GetBool("bool"));
  EXPECT_EQ(CSave::GetString("text", "x"), "x");
}

TEST(LocalStore, AChecksumGoesWithoutItsTable) {
  CSave::setModelChecksum("hero", 42);
  CSave::setModelData("hero", "[1]");
  EXPECT_EQ(CSave::getModelChecksum("hero"), 42);
  // Only the checksum goes: it reads as 0 afterwards, while the table's text can still be read.
  CSave::deleteChecksum("hero");
  EXPECT_EQ(CSave::getModelChecksum("hero"), 0);
  EXPECT_EQ(CSave::getModelData("hero"), "[1]");
  EXPECT_EQ(CSave::getModelData("nothing"), std::nullopt);
  CSave::SetString("model_checksumhero", "");
  EXPECT_EQ(CSave::getModelChecksum("hero"), 0);
}

// A volume at the edge of hearing is stored as silence, and silence is read as no sound.
TEST(LocalStore, AVolumeAtTheEdgeOfHearingIsSilence) {
  using SoundManager::SoundType;
  SoundManager::init();
  // A volume of 0.01 is 20 * log10(0.01) = -40 decibels and is stored as -80. 0.0101 is about
  // -39.91 and is stored as it is.
  for (const auto& [volume, decibels] : {std::pair{0.01f, -80.f}, {0.0101f, 20 * std::log10(0.0101f)}}) {
    SoundManager::SetVolume(SoundType::Effect, volume);
    EXPECT_FLOAT_EQ(CSave::GetFloat("effect_volumn"), decibels) << volume;
  }
  // The limit itself counts as silence: -40 reads as no sound, -39.9 as some.
  for (const auto& [decibels, isHeard] : {std::pair{-40.f, false}, {-39.9f, true}, {-80.f, false}, {0.f, true}}) {
    CSave::SetFloat("effect_volumn", decibels);
    EXPECT_EQ(SoundManager::GetVolume(SoundType::Effect) > 0, isHeard) << decibels;
  }
  CSave::DelData("effect_volumn");
}

// Each battle mode keeps its own fast-mode switch between runs, under its own key; turning one on leaves the others.
TEST(LocalStore, EachModeKeepsItsOwnFastModeSwitch) {
  // The keys are spelt out here because switches already stored are found by them: a renamed key
  // would lose the player's choice.
  const std::pair<GameMode, const char*> switches[] = {
      {GameMode::StageBoss, "stage_boss_fastmode_state"},
      {GameMode::Arena, "arena_fastmode_state"},
      {GameMode::Island, "flyisland_fastmode_state"},
      {GameMode::SoulDungeon, "souldungeon_fastmode_state"},
      {GameMode::Tower, "tower_fastmode_state"},
      {GameMode::Raid, "raid_fastmode_state"},
      {GameMode::CaptainPromote, "promote_fastmode_state"},
      {GameMode::Wasteland, "wasteland_fastmode_state"},
      {GameMode::EventDungeon, "eventdungeon_fastmode_state"},
      {GameMode::GuildBoss, "guild_boss_fastmode_state"},
      {GameMode::MagiciteCombat, "magicite_fastmode_state"},
      {GameMode::CaptainAwakeBattle, "awake_battle_fastmode_state"},
  };
  for (const auto& [mode, key] : switches) {
    // All switches go off first, so that after one is set, any other that reads as on must have
    // been turned on by it.
    for (const auto& [other, otherKey] : switches) FastMode::Set(other, false);
    FastMode::Set(mode, true);
    EXPECT_TRUE(CSave::GetBool(key)) << key;
    for (const auto& [other, otherKey] : switches) EXPECT_EQ(FastMode::IsOn(other), other == mode) << key << otherKey;
  }
  for (const auto& [mode, key] : switches) FastMode::Set(mode, false);
  // Setting a mode that has no switch is allowed, and it still reads as off.
  for (const GameMode mode : {GameMode::Stage, GameMode::ArenaReady, GameMode::GVGCombat}) {
    FastMode::Set(mode, true);
    EXPECT_FALSE(FastMode::IsOn(mode)) << enumName(mode) << " has no switch";
  }
}

}  // namespace
