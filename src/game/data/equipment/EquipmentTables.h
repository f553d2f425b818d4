/*
 * Declares the rows that define hero equipment. EquipmentModel says which stats a piece has, and
 * EquipmentTierModel says how much of the main and sub stats it gives at a tier.
 * EquipmentDataModel depends on tier and rarity alone, so pieces of different heroes share its orb
 * costs and holding bonus.
 */
#pragma once

#include "game/data/Bean.h"
#include "game/data/CommonEnum.h"

struct EquipmentConstModel : Bean {
  int max_crest_count = 0;
  int max_preset_count = 0;
  int unlock_preset_cost = 0;  // cash

  void setdata(const Json& json) override;
};

/// One hero's weapon, armor or accessory.
struct EquipmentModel : Bean {
  int id = 0;
  int hero_id = 0;
  Morvek::EquipPart equipPart = Morvek::EquipPart::Weapon;
  StatType statMain{};
  StatType statSub1{};
  StatType statSub2{};
  // The amount is not in the tier row: it starts from EquipmentDataModel::stat_own_value and grows
  // with the reinforce level.
  StatType statOwn{};

  void setdata(const Json& json) override;
};

struct EquipmentTierModel : Bean {
  // Matches EquipmentModel::id; together with tier it picks the row.
  int equipment_id = 0;
  int tier = 0;
  float stat_main = 0;
  float stat_sub_1 = 0;
  float stat_sub_2 = 0;

  void setdata(const Json& json) override;
};

/// What all pieces of one tier and rarity have in common.
struct EquipmentDataModel : Bean {
  int tier = 0;
  Morvek::EquipRarity rarity = Morvek::EquipRarity::NONE;
  int get_orb = 0;
  // The price of a roll with no crest locked; the four fields below apply with one to four locks.
  int crest_orb = 0;
  int crest_orb_lock_1 = 0;
  int crest_orb_lock_2 = 0;
  int crest_orb_lock_3 = 0;
  int crest_orb_lock_4 = 0;
  int stat_sub_count = 0;
  int crest_count = 0;
  int alchemy_exp = 0;
  float stat_own_value = 0;
  int max_reinforce = 0;

  void setdata(const Json& json) override;
};

struct EquipmentReinforceModel : Bean {
  int tier = 0;
  Morvek::EquipRarity rarity = Morvek::EquipRarity::NONE;
  int reinforce = 0;
  int cost_soul_fragment = 0;
  int cost_material = 0;
  int add_crest_count = 0;

  void setdata(const Json& json) override;
};

/// One crest that a roll can give.
struct CrestValueProbModel : Bean {
  int id = 0;
  Morvek::EquipPart equipPart{};
  StatType statType{};
  float value = 0;
  int weight = 0;
  int battle_power = 0;

  void setdata(const Json& json) override;
};
