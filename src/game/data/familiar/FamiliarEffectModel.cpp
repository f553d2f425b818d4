/*
 * Turns rows of familiar effects into the objects that combat works with. A `FamiliarEffectModel`
 * holds a type and an `effect_id`; its getters check the type first and then ask `FamiliarDataSet`
 * for the row, so an id is not looked up in another type's table. Group and combat effect rows
 * build their combat objects once, while they are filled. An aura row makes new ones at each call,
 * since they depend on the unit and the level.
 */
#include "game/data/familiar/FamiliarEffectModel.h"

#include "engine/core/Console.h"
#include "game/combat/rules/CombatAura.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data/combat/CombatEffectData.h"
#include "game/data/combat/CombatGroupEffectModel.h"
#include "game/data_set/FamiliarDataSet.h"

void FamiliarAuraModel::setdata(const Json& json) {
  BEAN_FILL(json, id, grade, target, value1, value2);
  read(json, "stat_type1", statType_1);
  read(json, "stat_type2", statType_2);
}

RefList<CombatAura> FamiliarAuraModel::GetAuraList(CombatUnit& familiar, int level) const {
  RefList<CombatAura> auras;
  // A stat slot of type None is skipped, so the list has zero, one or two auras. If just the
  // second slot is set, its aura comes first in the list.
  if (statType_1 != StatType::None) auras.push_back(makeRef<CombatAura>(familiar, target, statType_1, value1, level));
  if (statType_2 != StatType::None) auras.push_back(makeRef<CombatAura>(familiar, target, statType_2, value2, level));
  return auras;
}

void FamiliarGroupEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, level, base_group, target_base, interval, data, locale_key, locale_value1, locale_value2);
  // The same JSON object is read a second time by the combat model, so this row and its combat
  // form share their columns.
  groupEffectModel = Bean::makeBean<CombatGroupEffectModel>(json);
}

void FamiliarCombatEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, data);
  if (data.empty()) {
    engine::Console::warning(fmt::format("{} is empty data. check this out", id));
    return;
  }
  combatEffectDataList = CombatEffectData::MakeCombatEffectData(data);
}

// The reference points into this row, so it must not outlive it. A new row whose data was empty
// gives an empty list.
const RefList<CombatEffectData>& FamiliarCombatEffectModel::GetCombatEffectDataList() const {
  return combatEffectDataList;
}

void FamiliarFeatureModel::setdata(const Json& json) {
  BEAN_FILL(json, id);
  read(json, "feature_type", featureType);
  read(json, "feature_value", featureValue);
}

void FamiliarEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, effect_id);
  read(json, "effect_type", effectType);
}

Ref<FamiliarGroupEffectModel> FamiliarEffectModel::GetGroupEffectModel(int level) const {
  return effectType == FamiliarEffectType::GroupEffect ? FamiliarDataSet::GetGroupEffectModel(effect_id, level)
                                                       : nullptr;
}

Ref<FamiliarCombatEffectModel> FamiliarEffectModel::GetCombatEffectModel() const {
  return effectType == FamiliarEffectType::CombatEffect ? FamiliarDataSet::GetCombatEffectModel(effect_id) : nullptr;
}

// A wrong type gives null as in the other getters, but is also logged, with this row's own id and
// not the `effect_id`.
Ref<FamiliarAuraModel> FamiliarEffectModel::GetAuraModel(int grade) const {
  if (effectType == FamiliarEffectType::Aura) return FamiliarDataSet::getAuraModel(effect_id, grade);
  engine::Console::warning(fmt::format("{} is not FamiliarAuraModel!!", id));
  return nullptr;
}

Ref<FamiliarFeatureModel> FamiliarEffectModel::GetFeatureModel() const {
  return effectType == FamiliarEffectType::FeatureType ? FamiliarDataSet::GetFeatureModel(effect_id) : nullptr;
}
