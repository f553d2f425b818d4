#pragma once

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

/// The cash for collecting a hero at a grade.
struct CollectionHeroModel : Bean {
  int hero_grade = 0;
  int reward_value = 0;

  void setdata(const Json& json) override;
};

struct CollectionHeroCountModel : Bean {
  int id = 0;
  int hero_grade = 0;
  int count = 0;

  void setdata(const Json& json) override;
};

/// A collection of the equipment of one part, tier and rarity.
struct CollectionEquipmentDataModel : Bean {
  int id = 0;
  int tier = 0;
  float value = 0;
  int count_per_level = 0;
  Morvek::EquipPart equipPart{};
  Morvek::EquipRarity rarity = Morvek::EquipRarity::NONE;
  StatType statType{};

  void setdata(const Json& json) override;
  float GetStatValue(int level) const { return value * static_cast<float>(level); }
};

/// A bond between the heroes of `targetIdList`.
struct RelationshipModel : Bean {
  int id = 0;
  float value_per_level = 0;
  std::vector<int> targetIdList;
  StatType statType{};

  void setdata(const Json& json) override;
};

/// The cash for reaching a relationship level.
struct RelationshipLevelModel : Bean {
  int level = 0;
  int reward_value = 0;

  void setdata(const Json& json) override;
};
