#pragma once

#include <string>

#include "base/Ref.h"
#include "game/combat/flow/GameMode.h"
#include "util/Param.h"

class CombatGroup;
struct Player;

// The health bars of the battle HUDs fill up over `animTime` seconds, after `delayTime`.

/// How to open and call `UI::Type::BattleInfo`, the player's side of a battle. An enemy HUD is opened before it.
struct UIBattleInfoScreen {
  using BattleInfoType = ::BattleInfoType;

  static Param MakeParam(BattleInfoType type, Ref<Player> player, Ref<CombatGroup> playerGroup, float animTime,
                         float delayTime) {
    return {{"info_type", type},
            {"player", player},
            {"target_group", playerGroup},
            {"anim_time", animTime},
            {"delay_time", delayTime}};
  }

  /// Starts or stops the clock, which is off at each opening.
  virtual void SetBattleInfoUpdate(bool flag) = 0;
  virtual void SetRemainTime(int seconds) = 0;
  virtual void SetFastMode(bool flag) = 0;
  virtual void InitTimeToggle(bool show, bool fastState) = 0;
  /// Lets go of the units.
  virtual void ResetInfo() = 0;

 protected:
  ~UIBattleInfoScreen() = default;
};

/// How to open `UI::Type::BattleInfo_Enemy`.
struct UIBattleInfoEnemyScreen {
  static Param MakeParam(BattleInfoType type, std::string name, Ref<CombatGroup> playerGroup,
                         Ref<CombatGroup> enemyGroup, float animTime, float delayTime) {
    return {{"info_type", type},           {"enemy_name", name},    {"target_group", enemyGroup},
            {"player_group", playerGroup}, {"anim_time", animTime}, {"delay_time", delayTime}};
  }
};

/// How to open `UI::Type::SoulDungeonBattleInfo_Enemy`.
struct UIBattleInfoEnemy_SouldungeonScreen {
  static Param MakeParam(std::string name, Ref<CombatGroup> playerGroup, Ref<CombatGroup> enemyGroup, float animTime,
                         float delayTime) {
    return {{"dungeon_name", name},
            {"player_group", playerGroup},
            {"target_group", enemyGroup},
            {"anim_time", animTime},
            {"delay_time", delayTime}};
  }
};

/// How to open `UI::Type::MonsterInfo`.
struct PopupMonsterInfoScreen {
  static Param makeFlyIslandParam(int flyIslandId, int floor) {
    return {{"state", GameMode::Island}, {"fly_island_id", flyIslandId}, {"floor", floor}};
  }
  /// Nothing in the game calls it.
  static Param makeSoulDungeonParam(int soulDungeonId) {
    return {{"state", GameMode::SoulDungeon}, {"soul_dungeon_id", soulDungeonId}};
  }
  /// Nothing in the game calls it.
  static Param makeTowerParam(int floor) { return {{"state", GameMode::Tower}, {"floor", floor}}; }
};
