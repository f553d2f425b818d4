#pragma once

#include <vector>

#include "base/Containers.h"
#include "game/data/Bean.h"

class CombatUnitInfo;

/// A stage, guarded by a hero's ghost.
struct SoulDungeonModel : Bean {
  NAMED_MEMBER_ENUM(Difficulty, Normal, Hard, VeryHard, Hell);

  int id = 0;  // counts on across the difficulties
  Difficulty difficulty = Difficulty::Normal;
  int grade = 0;
  int level = 0;
  int reward = 0;
  int equipment_orb = 0;
  float ghost_drop_rate = 0;

  void setdata(const Json& json) override;

  /// The stage's number within its difficulty, from 1.
  int GetIdx() const;
};

struct SoulDungeonConstModel : Bean {
  int max_ticket_count = 0;
  int max_refresh_count = 0;
  int refresh_cost = 0;
  int ghost_skin_id = 0;
  int normal_min = 0;
  int hard_min = 0;
  int normal_max = 0;
  int hard_max = 0;

  void setdata(const Json& json) override;

  // Every difficulty above Normal shares Hard's range.
  /// Nothing in the game calls it.
  int getRewardMin(SoulDungeonModel::Difficulty difficulty) const;
  /// Nothing in the game calls it.
  int getRewardMax(SoulDungeonModel::Difficulty difficulty) const;
};

/// Needs the stage table when it is filled.
struct PlayerSoulDungeon : Bean {
  static constexpr auto KEY = "player_soul_dungeon";

  int max_floor_id = 0;
  int ticket_count = 0;
  int64_t refresh_at = 0;
  int refresh_count = 0;  // free refreshes left
  int battle_id = 0;
  int battle_floor_id = 0;
  OrderedMap<int, int> currentHeroes;  // by stage
  std::vector<int> playedFloors;

  void setdata(const Json& json) override;

  bool isAlreadyPlay(int floor) const;
  bool isUnlock(int floor) const;
  int getMaxTicket() const;
  int currentHeroId(int floor) const;
  /// The ghost of `floor`, at the strength of the running battle's stage.
  RefList<CombatUnitInfo> MakeSoulDungeonUnitInfo(int floor) const;
};
