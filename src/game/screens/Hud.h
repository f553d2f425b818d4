#pragma once

#include <string>

#include "base/Tracked.h"
#include "util/Param.h"

class CombatUnit;
struct RaidBattleInfo;

// How to open the HUDs of boss fights. The bars fill up over `animTime` seconds, after `delayTime`.

/// `UI::Type::BossMain`.
struct BossMainScreen {
  static Param MakeParam(Handle<CombatUnit> bossUnit, std::string desc, float animTime = 2, float delayTime = 1) {
    return {{"boss_unit", bossUnit}, {"boss_desc", desc}, {"anim_time", animTime}, {"delay_time", delayTime}};
  }
};

/// `UI::Type::BossMain_Raid`.
struct BossMainRaidScreen {
  static Param MakeParam(Handle<CombatUnit> bossUnit, int level, std::string name, Ref<RaidBattleInfo> battleInfo,
                         float animTime = 2, float delayTime = 1) {
    return {{"battle_info", battleInfo}, {"boss_unit", bossUnit}, {"boss_level", level},
            {"boss_name", name},         {"anim_time", animTime}, {"delay_time", delayTime}};
  }
};

/// `UI::Type::BossMain_Wasteland`, whose boss is a `LevelingBossUnit`.
struct BossMainWastelandScreen {
  static Param MakeParam(Handle<CombatUnit> bossUnit, std::string desc, float animTime, float delayTime,
                         bool showPlayerHp) {
    return BossMainScreen::MakeParam(bossUnit, desc, animTime, delayTime).set("show_player_hp", showPlayerHp);
  }
};
