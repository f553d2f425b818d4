#pragma once

#include <string>

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/data/combat/CombatTargetModel.h"

struct CombatEffectData;

/// Effects on a whole side. A familiar's group-effect row has the same keys, and so reads as one of these too.
struct CombatGroupEffectModel : Bean {
  int id = 0;
  Morvek::BaseGroup baseGroup = Morvek::BaseGroup::None;
  CombatTargetModel::TargetBase targetBase = CombatTargetModel::TargetBase::None;
  /// Seconds of battle time between firings; 0 applies the effects once, before the battle.
  float interval = 0;
  std::string data;
  RefList<CombatEffectData> effectDataList;

  void setdata(const Json& json) override;
};
