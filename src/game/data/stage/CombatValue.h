/*
 * Gives each combat constant a function that ties its table key to a fallback value. Each call
 * looks the key up again, so a reload through InitCombatValue shows at the next call, and a value
 * that was stored elsewhere does not follow it. BOSS_STAGE_CYCLE is defined in the source file
 * because it also checks its range. Function names and keys often differ, so search for the key
 * string when tracing a table row.
 */
#pragma once

#include <string>

#include "base/Json.h"

/// The combat constants that the server tunes. A missing or unreadable one warns and gives its default.
namespace CombatValue {

// Replaces the whole table, so it must run before the constants are read for their tuned values.
void InitCombatValue(const Json& data);
float GetFloatValue(const std::string& key, float defaultValue);
// Accepts a float row too if its text is a whole number: "5" gives 5, while "5.5" warns and gives
// the default.
int GetIntValue(const std::string& key, int defaultValue);
// Returns the text as it stands, whatever type the row declares; only a missing key leads to the
// default.
std::string GetStringValue(const std::string& key, std::string defaultValue);

inline float MONSTER_FACTOR_01() { return GetFloatValue("STAGE_MONSTER_FACTOR_01", 0.05f); }
inline float MONSTER_FACTOR_02() { return GetFloatValue("STAGE_MONSTER_FACTOR_02", 1.07f); }
inline float MONSTER_FACTOR_03() { return GetFloatValue("STAGE_MONSTER_FACTOR_03", 0.1f); }
inline float MONSTER_FACTOR_04() { return GetFloatValue("STAGE_MONSTER_FACTOR_04", 1.2f); }
inline float MONSTER_FACTOR_05() { return GetFloatValue("STAGE_MONSTER_FACTOR_05", 0.01f); }
inline float ISLAND_BOSS_FACTOR() { return GetFloatValue("ISLAND_BOSS_LEVEL_FACTOR", 1.1f); }
inline float HERO_LEVEL_FACTOR() { return GetFloatValue("BASE_STAT_HERO_LEVEL_FACTOR", 1.03f); }
inline float PARTY_ENHANCE_LEVEL_FACTOR() { return GetFloatValue("PARTY_ENHANCE_LEVEL_FACTOR", 1.05f); }
// Reads the GROUND_STAT key. STAT_PLAYER_LEVEL_FACTOR is a separate row with a default of 1.03,
// not 0.1, so the two cannot be swapped.
inline float PLAYER_LEVEL_FACTOR() { return GetFloatValue("GROUND_STAT_PLAYER_LEVEL_FACTOR", 0.1f); }
inline float FEATURE_PLAYER_LEVEL_FACTOR() { return GetFloatValue("FEATURE_PLAYER_LEVEL_FACTOR", 1.03f); }
/// Nothing in the game calls it.
inline float STAT_PLAYER_LEVEL_FACTOR() { return GetFloatValue("STAT_PLAYER_LEVEL_FACTOR", 1.03f); }
// Has no range check: 0 or a negative number in the table is returned unchanged.
inline int BACK_STAGE_COUNT() { return GetIntValue("_BACK_STAGE_COUNT", 5); }
/// At least 1.
int BOSS_STAGE_CYCLE();
inline float ELITE_STAGE_EXPIRE_TIME() { return GetFloatValue("_ELITE_STAGE_EXPIRE_TIME", 20); }
inline float BOSS_STAGE_EXPIRE_TIME() { return GetFloatValue("_BOSS_STAGE_EXPIRE_TIME", 30); }
inline float NORMAL_STAGE_EXPIRE_TIME() { return GetFloatValue("_NORMAL_STAGE_EXPIRE_TIME", 10); }
inline float ARENA_EXPIRE_TIME() { return GetFloatValue("_ARENA_STAGE_EXPIRE_TIME", 60); }
// The key says ISLAND where the function says FLYISLAND.
inline float FLYISLAND_EXPIRE_TIME() { return GetFloatValue("_ISLAND_STAGE_EXPIRE_TIME", 30); }
inline float TOWER_EXPIRE_TIME() { return GetFloatValue("_TOWER_STAGE_EXPIRE_TIME", 60); }
inline float SOULDUNGEON_EXPIRE_TIME() { return GetFloatValue("_SOULDUNGEON_STAGE_EXPIRE_TIME", 60); }
inline float WASTELAND_EXPIRE_TIME() { return GetFloatValue("_WASTELAND_STAGE_EXPIRE_TIME", 30); }
/// Nothing in the game calls it.
inline float RAID_EXPIRE_TIME() { return GetFloatValue("_RAID_STAGE_EXPIRE_TIME", 90); }
// With the default of 0, extra time exists only if the table grants it.
inline float WASTELAND_BONUS_TIME() { return GetFloatValue("_WASTELAND_BONUS_TIME", 0); }
inline int WEATHER_EFFECT_TYPE() { return GetIntValue("_WEATHER_EFFECT_TYPE", 0); }
inline float GUILD_BOSS_ATK_GRADE_FACTOR() { return GetFloatValue("GUILD_BOSS_ATK_GRADE_FACTOR", 0.1f); }
inline float GUILD_BOSS_ATK_LEVEL_FACTOR() { return GetFloatValue("GUILD_BOSS_ATK_LEVEL_FACTOR", 1.2f); }
inline float GUILD_BOSS_HP_GRADE_FACTOR() { return GetFloatValue("GUILD_BOSS_HP_GRADE_FACTOR", 0.1f); }
inline float GUILD_BOSS_HP_LEVEL_FACTOR() { return GetFloatValue("GUILD_BOSS_HP_LEVEL_FACTOR", 1.5f); }
/// Nothing in the game calls it.
inline float GVG_BOSS_ATK_FACTOR() { return GetFloatValue("_GVG_BOSS_ATK_FACTOR", 2); }
/// Nothing in the game calls it.
inline float GVG_BOSS_HP_FACTOR() { return GetFloatValue("_GVG_BOSS_HP_FACTOR", 2); }
inline float ARENA_MAX_HP_FACTOR() { return GetFloatValue("ARENA_MAX_HP_FACTOR", 3); }
/// Nothing in the game calls it.
inline std::string BGM_TITLE() { return GetStringValue("_USING_TITLE_BGM", "bgm_title"); }

}  // namespace CombatValue
