#pragma once

#include "base/Containers.h"
#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/reward/ResultItem.h"

// The contents of the boxes from which the server draws one entry. In every row `id` is the box, and a weight is
// relative to the others of its group.

struct RandomHeroModel : Bean {
  int id = 0;
  int hero_id = 0;
  int weight = 0;

  void setdata(const Json& json) override;
};

struct RandomHeroConditionModel : Bean {
  int id = 0;
  OrderedMap<Morvek::Attribute, int> attributeWeightDic;
  OrderedMap<int, int> gradeWeightDic;
  int totalAttributeWeight = 0;
  int totalGradeWeight = 0;

  void setdata(const Json& json) override;

  float GetGradeRate(int grade) const;
  /// Each hero's chance by id, the best grade first.
  OrderedMap<int, float> GetRateDic() const;
};

struct RandomResourceModel : Bean {
  int id = 0;
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_id = 0;
  int64_t reward_amount = 0;
  int weight = 0;

  void setdata(const Json& json) override;
};

struct RandomEquipModel : Bean {
  int id = 0;
  int equipment_id = 0;
  int tier = 0;
  Morvek::EquipRarity rarity = Morvek::EquipRarity::NONE;
  int weight = 0;

  void setdata(const Json& json) override;
};

struct RandomEquipConditionModel : Bean {
  int id = 0;
  std::array<int, 5> tierWeights{};  // tier 1 first
  int advanced_weight = 0;
  int rare_weight = 0;
  int epic_weight = 0;
  int legendary_weight = 0;
  int weapon_weight = 0;
  int armor_weight = 0;
  int accessory_weight = 0;

  void setdata(const Json& json) override;
};

struct RandomFamiliarConditionModel : Bean {
  int id = 0;
  std::array<int, 9> gradeWeights{};  // grade 1 first

  void setdata(const Json& json) override;
};
