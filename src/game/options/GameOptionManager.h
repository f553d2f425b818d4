#pragma once

#include <string>

/// The player's options. Setting one writes it to the local store; reading never looks there, so `Init` comes first.
namespace GameOptionManager {

constexpr auto GAME_FRAME_RATE = "game_frame_rate";
constexpr auto COMBAT_EFFECT_ON = "combat_effect_on";
constexpr auto SAFE_MODE_ENABLE = "safe_mode_enable";
constexpr auto COMBAT_VOICE_PLAY_PROB = "combat_voice_play_prob";
constexpr auto COMBAT_VOICE_ENABLE = "combat_voice_enable";
constexpr auto PUSH_TICKET_ENABLE = "push_ticket_enable";
constexpr auto PUSH_IDLE_REWARD_ENABLE = "push_idle_reward_enable";
constexpr auto PUSH_NOT_CONNECTED_ENABLE = "push_not_connected_enable";
constexpr auto PUSH_NIGHT_ENABLE = "push_night_enable";

/// Loads every option from the store and applies it.
void Init();

void SetBool(const std::string& key, bool value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
bool GetBool(const std::string& key, bool defaultValue);
int GetInt(const std::string& key, int defaultValue);
float GetFloat(const std::string& key, float defaultValue);

/// 1 is 45 frames a second, 2 is 60, and anything else 30.
void SetGameFrameRate(int choice);
void SetCombatFxOn(bool isOn);
void SetSafeModeOn(bool isOn);
void SetCombatVoicePlayProb(float probability);
void SetCombatVoiceEnable(bool isOn);

int GameFrameRate();
bool IsCombatFxOn();
bool IsSafeModeOn();
float CombatVoicePlayProb();
bool CombatVoiceEnable();

}  // namespace GameOptionManager
