#pragma once

#include <vector>

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"
#include "game/data/equipment/EquipmentData.h"

struct HeroModel;

// The contents of the boxes from which the player chooses one entry. In every row `id` is the box.

struct PickHeroModel : Bean {
  int id = 0;
  int hero_id = 0;

  void setdata(const Json& json) override;
};

/// A box of every pickable hero of some attributes and base grades.
struct PickHeroConditionModel : Bean {
  int id = 0;
  std::vector<Morvek::Attribute> attributes;
  std::vector<int> grades;

  void setdata(const Json& json) override;
  RefList<HeroModel> GetHeroModelList() const;
};

struct PickSoulModel : Bean {
  int id = 0;
  int hero_id = 0;
  int soul_count = 0;

  void setdata(const Json& json) override;
};

struct PickSoulConditionModel : PickHeroConditionModel {
  int soul_count = 0;

  void setdata(const Json& json) override;
};

struct PickEquipModel : Bean {
  int id = 0;
  int pick_id = 0;
  int equipment_id = 0;
  int tier = 0;
  Morvek::EquipRarity rarity = Morvek::EquipRarity::NONE;

  void setdata(const Json& json) override;
  EquipmentData GetEquipmentData() const { return {equipment_id, tier, rarity}; }
};

/// A box of all equipment of some parts, at one tier and rarity.
struct PickEquipConditionModel : Bean {
  int id = 0;
  int tier = 0;
  Morvek::EquipRarity rarity = Morvek::EquipRarity::NONE;
  bool is_weapon_active = false;
  bool is_armor_active = false;
  bool is_accessory_active = false;

  void setdata(const Json& json) override;
  std::vector<EquipmentData> GetEquipmentDataList() const;
};

struct PickFamiliarSoulModel : Bean {
  int id = 0;
  int familiar_id = 0;
  int soul_count = 0;

  void setdata(const Json& json) override;
};
