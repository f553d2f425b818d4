#pragma once

#include "base/Containers.h"
#include "game/data/Bean.h"

class CombatUnitInfo;

/// The cost of reaching the awakening count `awaken`.
struct CaptainAwakenModel : Bean {
  int awaken = 0;
  int pure_soul = 0;
  int hero_soul = 0;
  int awaken_stone = 0;

  void setdata(const Json& json) override;
};

/// A condition that earns one star of an awakening battle.
struct CaptainAwakenBattleGradeModel : Bean {
  NAMED_MEMBER_ENUM(GradeType, Clear, Survive, FireSurvive, WaterSurvive, EarthSurvive, WindSurvive);

  int id = 0;
  int value = 0;
  GradeType gradeType{};

  void setdata(const Json& json) override;
};

struct CaptainAwakenBattleStageModel : Bean {
  int stage = 0;
  int clear_pure_soul = 0;
  int clear_awaken_stone = 0;
  int boss_id = 0;
  int boss_awaken = 0;
  int boss_level = 0;
  int monster_awaken = 0;
  int monster_level = 0;
  OrderedMap<int, int> gradeIdMap;  // grade 1 to 3 to its condition
  std::vector<int> monsterList;     // hero ids

  void setdata(const Json& json) override;
  int GetGradeModelId(int grade) const { return valueOr(gradeIdMap, grade); }
  /// The boss, then the others in cell order.
  RefList<CombatUnitInfo> MakeAwakenBattleEnemyInfo() const;

 private:
  void usePlaceholderEnemies();
};

struct PlayerCaptainAwakenBattle : Bean {
  static constexpr auto KEY = "player_captain_awaken_battle";

  int best_stage = 0;
  int battle_id = 0;
  int battle_stage = 0;

  void setdata(const Json& json) override;
};

struct PlayerCaptainAwakenBattleStage : Bean {
  static constexpr auto KEY = "player_captain_awaken_battle_stage";

  int stage = 0;
  OrderedMap<int, bool> gradeClearDic;

  void setdata(const Json& json) override;
  bool IsClearGrade(int grade) const { return valueOr(gradeClearDic, grade); }
  int GetClearGradeCount() const;
};
