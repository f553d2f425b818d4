#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

/// A research of the laboratory.
struct LaboratoryModel : Bean {
  int id = 0;
  int limit_level = 0;  // the facility level that it needs
  int max_level = 0;
  FeatureType featureType = FeatureType::NONE;

  void setdata(const Json& json) override;
};

/// Needs the research rows when it is filled.
struct LaboratoryLevelModel : Bean {
  int id = 0;
  int level = 0;
  int64_t time = 0;  // seconds; -1 where there is no further step
  int cost = 0;
  BBNumber featureValue;
  Ref<LaboratoryModel> GetModel;
  bool IsMaxLevel = false;

  void setdata(const Json& json) override;

  // After the player's bonuses.
  int GetResultCost() const;
  int64_t GetResultTime() const;
};

struct PlayerLaboratory : Bean {
  int id = 0;
  int level = 0;

  void setdata(const Json& json) override;
};
