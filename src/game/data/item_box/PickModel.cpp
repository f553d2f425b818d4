/*
 * Reads the rows of choice boxes and expands the conditional ones into the entries on offer. A
 * plain row names a single entry, while a condition row stores a filter, which is applied to the
 * hero or equipment tables each time the list is asked for.
 */
#include "game/data/item_box/PickModel.h"

#include "base/Containers.h"
#include "base/Text.h"
#include "game/data/equipment/EquipmentTables.h"
#include "game/data_set/EquipmentDataSet.h"
#include "game/data_set/PickRandomItemDataSet.h"

void PickHeroModel::setdata(const Json& json) { BEAN_FILL(json, id, hero_id); }

void PickHeroConditionModel::setdata(const Json& json) {
  BEAN_FILL(json, id);
  // The row has one flag column per element, and those that are set become a list. The column name
  // is built from the enumerator's name, so renaming an enumerator changes the column that is
  // read.
  attributes = filtered(PickRandomItemDataSet::Elements,
                        [&](auto element) { return json.at("is_" + text::lower(enumName(element))).asBool(); });
  // Grade 3, for example, is kept when "is_grade3" is true.
  grades = filtered(PickRandomItemDataSet::Grades,
                    [&](int grade) { return json.at(fmt::format("is_grade{}", grade)).asBool(); });
}

// Queries each pairing of attribute and grade: two attributes and two grades make four lookups,
// ordered by attribute first. If either list is empty, so is the result.
RefList<HeroModel> PickHeroConditionModel::GetHeroModelList() const {
  RefList<HeroModel> heroes;
  for (const auto attribute : attributes) {
    for (const int grade : grades) append(heroes, PickRandomItemDataSet::GetAttributeHeroModelList(attribute, grade));
  }
  return heroes;
}

void PickSoulModel::setdata(const Json& json) { BEAN_FILL(json, id, hero_id, soul_count); }

void PickSoulConditionModel::setdata(const Json& json) {
  // The base call fills the id and both filters; without it GetHeroModelList would find nothing.
  PickHeroConditionModel::setdata(json);
  BEAN_FILL(json, soul_count);
}

void PickEquipModel::setdata(const Json& json) { BEAN_FILL(json, id, pick_id, equipment_id, tier, rarity); }

void PickEquipConditionModel::setdata(const Json& json) {
  BEAN_FILL(json, id, tier, rarity, is_weapon_active, is_armor_active, is_accessory_active);
}

// The flags choose the parts, and each item found gets the row's one tier and rarity. With all
// three flags off the list is empty.
std::vector<EquipmentData> PickEquipConditionModel::GetEquipmentDataList() const {
  using enum Morvek::EquipPart;
  const auto offered = filtered(EquipmentDataSet::GetModelList(), [&](const auto& model) {
    return (model->equipPart == Weapon && is_weapon_active) || (model->equipPart == Armor && is_armor_active) ||
           (model->equipPart == Accessory && is_accessory_active);
  });
  return mapped(offered, [&](const auto& model) { return EquipmentData(model->id, tier, rarity); });
}

void PickFamiliarSoulModel::setdata(const Json& json) { BEAN_FILL(json, id, familiar_id, soul_count); }
