/*
 * Keeps the player's options in three maps, one for each value type, and writes every change
 * through to the local store. Init fills the maps by way of the setters, so loading an option also
 * puts it into effect and writes it back. The named getters and setters are thin covers over the
 * typed ones.
 */
#include "game/options/GameOptionManager.h"

#include <map>

#include "base/Containers.h"
#include "engine/core/Clock.h"
#include "game/options/GameSafeModeLogic.h"
#include "util/CSave.h"

namespace GameOptionManager {
namespace {

constexpr float DefaultVoiceProbability = 0.2f;

struct State {
  std::map<std::string, bool> bools;
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
} state;

}  // namespace

void Init() {
  SetGameFrameRate(CSave::GetInt(GAME_FRAME_RATE, 0));
  SetSafeModeOn(CSave::GetBool(SAFE_MODE_ENABLE, false));
  SetCombatVoicePlayProb(CSave::GetFloat(COMBAT_VOICE_PLAY_PROB, DefaultVoiceProbability));
  // These options need nothing beyond being stored. One that the store lacks becomes true, and is
  // saved as true right here.
  for (const auto* key : {COMBAT_EFFECT_ON, COMBAT_VOICE_ENABLE, PUSH_TICKET_ENABLE, PUSH_IDLE_REWARD_ENABLE,
                          PUSH_NOT_CONNECTED_ENABLE, PUSH_NIGHT_ENABLE}) {
    SetBool(key, CSave::GetBool(key, true));
  }
}

void SetBool(const std::string& key, bool value) {
  state.bools[key] = value;
  CSave::SetBool(key, value);
}

void SetInt(const std::string& key, int value) {
  state.ints[key] = value;
  CSave::SetInt(key, value);
}

void SetFloat(const std::string& key, float value) {
  state.floats[key] = value;
  CSave::SetFloat(key, value);
}

bool GetBool(const std::string& key, bool defaultValue) { return valueOr(state.bools, key, defaultValue); }

int GetInt(const std::string& key, int defaultValue) { return valueOr(state.ints, key, defaultValue); }

float GetFloat(const std::string& key, float defaultValue) { return valueOr(state.floats, key, defaultValue); }

void SetGameFrameRate(int choice) {
  SetInt(GAME_FRAME_RATE, choice);
  // The choice is saved as given and not clamped: a 7 stays 7 in the store and runs at 30.
  engine::Clock::setTargetFrameRate(choice == 2 ? 60 : choice == 1 ? 45 : 30);
}

void SetCombatFxOn(bool isOn) { SetBool(COMBAT_EFFECT_ON, isOn); }

void SetSafeModeOn(bool isOn) {
  // The saver keeps its own switch under a key of its own. Changing the option through this
  // function keeps the two in step.
  SetBool(SAFE_MODE_ENABLE, isOn);
  GameSafeModeLogic::SetEnableSafeMode(isOn);
}

void SetCombatVoicePlayProb(float probability) { SetFloat(COMBAT_VOICE_PLAY_PROB, probability); }

void SetCombatVoiceEnable(bool isOn) { SetBool(COMBAT_VOICE_ENABLE, isOn); }

int GameFrameRate() { return GetInt(GAME_FRAME_RATE, 0); }

bool IsCombatFxOn() { return GetBool(COMBAT_EFFECT_ON, true); }

bool IsSafeModeOn() { return GetBool(SAFE_MODE_ENABLE, false); }

float CombatVoicePlayProb() { return GetFloat(COMBAT_VOICE_PLAY_PROB, DefaultVoiceProbability); }

bool CombatVoiceEnable() { return GetBool(COMBAT_VOICE_ENABLE, true); }

}  // namespace GameOptionManager
