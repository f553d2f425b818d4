#pragma once

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/data/combat/CombatTargetModel.h"

class CombatUnitInfo;

/// A training of the training room.
struct TrainingModel : Bean {
  int id = 0;
  int limit_level = 0;  // the facility level that it needs
  int max_level = 0;
  std::string name;
  StatType stat_type = StatType::None;
  CombatTargetModel::TargetBase targetBase = CombatTargetModel::TargetBase::None;

  void setdata(const Json& json) override;
};

struct TrainingLevelModel : Bean {
  int id = 0;
  int level = 0;
  int64_t time = 0;  // seconds; -1 where there is no further step
  int cost = 0;
  float stat_value = 0;  // a fraction

  void setdata(const Json& json) override;

  Ref<TrainingModel> GetModel() const;
  bool IsMaxLevel() const;
  // After the player's bonuses.
  int GetResultCost() const;
  int64_t GetResultTime() const;
};

struct PlayerTraining : Bean {
  int id = 0;
  int level = 0;

  void setdata(const Json& json) override;

  Ref<TrainingLevelModel> getLevelModel() const;
  /// 0 for a unit that the training does not target.
  float GetTrainingStatValue(const CombatUnitInfo& info) const;
};
