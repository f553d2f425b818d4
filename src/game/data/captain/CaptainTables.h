#pragma once

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/data/combat/CombatTargetModel.h"

class CombatUnitInfo;

struct CaptainConstModel : Bean {
  int base_preset_count = 0;
  int max_preset_count = 0;
  int buy_preset_cost = 0;  // cash
  int battle_time = 0;      // seconds that an awakening battle may take

  void setdata(const Json& json) override;
};

/// A bonus that the party has from the captain's `grade` on.
struct CaptainGradeEffectModel : Bean {
  int id = 0;
  int grade = 0;
  float effect_num = 0;
  std::string desc;
  StatType statType{};
  CombatTargetModel::TargetBase targetBase{};

  void setdata(const Json& json) override;
};

/// The cost of leaving `grade`.
struct CaptainPromoteModel : Bean {
  int grade = 0;
  int pure_soul = 0;

  void setdata(const Json& json) override;
};

struct CaptainPromoteBattleModel : Bean {
  int id = 0;
  int battle_power = 0;
  int boss_id = 0;
  int boss_grade = 0;
  int boss_level = 0;
  int monster_grade = 0;
  int monster_level = 0;
  std::vector<int> monsterList;  // hero ids

  void setdata(const Json& json) override;
  /// The boss, then the others in cell order.
  RefList<CombatUnitInfo> MakePromoteBattleEnemyInfo() const;
};

/// An option of the return to base: `cash` multiplies the magicite by `bonus`.
struct ReturnBonusModel : Bean {
  int id = 0;
  int cash = 0;
  int bonus = 0;

  void setdata(const Json& json) override;
};
