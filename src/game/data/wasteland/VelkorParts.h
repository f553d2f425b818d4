#pragma once

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/data/combat/CombatTargetModel.h"

/// A part of the vessel that raises a stat or a feature.
struct VelkorPartsModel : Bean {
  int id = 0;
  StatType statType = StatType::None;
  FeatureType featureType = FeatureType::NONE;
  CombatTargetModel::TargetBase targetBase = CombatTargetModel::TargetBase::None;
  int unlock_level = 0;

  void setdata(const Json& json) override;
};

/// A level, with the price and the three weighted outcomes of an upgrade from it.
struct VelkorPartsLevelModel : Bean {
  int velkor_parts_id = 0;
  int level = 0;
  float stat_value = 0;
  int core_cost = 0;
  int down_weight = 0;
  int keep_weight = 0;
  int up_weight = 0;
  int down_level = 0;
  float UpWeight = 0;  // the chance of rising

  void setdata(const Json& json) override;

  void CalculateWeight();
};

struct VelkorParts : Bean {
  static constexpr auto KEY = "velkor_parts";

  int velkor_parts_id = 0;
  int level = 0;

  void setdata(const Json& json) override;
};
