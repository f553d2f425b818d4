/*
 * Gives a familiar its table row, looks and effects. The ids of the available effects are fetched
 * from the row for its id and grade when the object is filled, and the queries later turn them
 * into group effects, combat effects and auras. These queries share effectsOfType, which looks the
 * ids up and keeps one type. Level counts for group effects and grade for auras, while combat
 * effects depend on neither beyond the id list.
 */
#include "game/data/familiar/Familiar.h"

#include "base/Containers.h"
#include "engine/core/Console.h"
#include "game/data/combat/CombatEffectData.h"
#include "game/data/combat/CombatGroupEffectModel.h"
#include "game/data/familiar/FamiliarEffectModel.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data_set/FamiliarDataSet.h"

namespace {

using Type = FamiliarEffectModel::FamiliarEffectType;

void warnOfInvalidEffect(int id) {
  engine::Console::warning(fmt::format("{} is invalid FamiliarEffect id. check this out", id));
}

// Keeps the order of the ids, and a repeated id yields its effect twice. An id without a row is
// reported and passed over, so one bad entry does not cost the others.
RefList<FamiliarEffectModel> effectsOfType(const std::vector<int>& ids, Type type) {
  RefList<FamiliarEffectModel> effects;
  for (int id : ids) {
    const auto effect = FamiliarDataSet::getEffectModel(id);
    if (!effect) {
      warnOfInvalidEffect(id);
    } else if (effect->effectType == type) {
      effects.push_back(effect);
    }
  }
  return effects;
}

}  // namespace

void Familiar::setdata(const Json& json) {
  BEAN_FILL(json, familiar_id, grade, level, exp, is_equip, transcend);
  // Must come after BEAN_FILL, as the row is found by familiar_id and grade. The list is not
  // renewed by itself: a later change of grade needs it fetched again, while a change of level
  // does not.
  availableEffectList = getModel()->GetAvailableGradeEffectList();
}

// Members are initialised in the order of their declaration, so familiar_id and grade must be
// declared before availableEffectList, whose initialiser reads them through getModel. The level
// starts at 1 whatever exp is passed.
Familiar::Familiar(int familiarId, int grade, int exp)
    : familiar_id(familiarId),
      grade(grade),
      level(1),
      exp(exp),
      availableEffectList(getModel()->GetAvailableGradeEffectList()) {}

// Looked up on each call, so it follows the current grade.
Ref<FamiliarModel> Familiar::getModel() const { return FamiliarDataSet::getModel(familiar_id, grade); }

BBNumber Familiar::GetDamageRate() const {
  const auto model = getModel();
  // Without a row the rate is a default BBNumber.
  return model ? model->damage_rate : BBNumber();
}

// The look comes from the base skin of the row, whichever skin is equipped.
std::string Familiar::GetBasePrefabKey() const {
  return FamiliarDataSet::GetFamiliarSkinModel(getModel()->base_skin)->prefab_key;
}

std::string Familiar::GetBaseSkeletonKey() const {
  return FamiliarDataSet::GetFamiliarSkinModel(getModel()->base_skin)->skeleton_key;
}

RefList<CombatGroupEffectModel> Familiar::GetAvailableGroupEffect() const {
  return GetGroupEffectList(availableEffectList, level);
}

RefList<CombatEffectData> Familiar::GetAvailableCombatEffectData() const {
  return GetCombatEffectDataList(availableEffectList);
}

RefList<FamiliarAuraModel> Familiar::GetAvailableAuraList() const {
  return GetFamiliarAuraList(availableEffectList, grade);
}

// Works from the ids and level passed in, so it can also answer for a level the familiar does not
// have.
RefList<CombatGroupEffectModel> Familiar::GetGroupEffectList(const std::vector<int>& idList, int familiarLevel) {
  RefList<CombatGroupEffectModel> result;
  for (const auto& effect : effectsOfType(idList, Type::GroupEffect)) {
    // An effect with no row for this level is left out without a warning.
    if (const auto row = effect->GetGroupEffectModel(familiarLevel)) result.push_back(row->groupEffectModel);
  }
  return result;
}

RefList<CombatEffectData> Familiar::GetCombatEffectDataList(const std::vector<int>& idList) {
  RefList<CombatEffectData> result;
  for (const auto& effect : effectsOfType(idList, Type::CombatEffect)) {
    if (const auto row = effect->GetCombatEffectModel()) {
      // One effect can add several entries, so they are appended to a single flat list.
      append(result, row->GetCombatEffectDataList());
    } else {
      // The effect itself exists here, but its combat row is missing, which is reported under the
      // effect's id.
      warnOfInvalidEffect(effect->id);
    }
  }
  return result;
}

RefList<FamiliarAuraModel> Familiar::GetFamiliarAuraList(const std::vector<int>& idList, int familiarGrade) {
  RefList<FamiliarAuraModel> result;
  for (const auto& effect : effectsOfType(idList, Type::Aura)) {
    // A grade without an aura row is simply left out, as with group effects.
    if (const auto row = effect->GetAuraModel(familiarGrade)) result.push_back(row);
  }
  return result;
}

void FamiliarSkin::setdata(const Json& json) { BEAN_FILL(json, skin_id, is_equip); }

Ref<FamiliarSkinModel> FamiliarSkin::getModel() const { return FamiliarDataSet::getSkinModel(skin_id); }

void FamiliarTranscendEffect::setdata(const Json& json) { BEAN_FILL(json, familiar_id, effect_id, level); }

// Reads familiar_idx, not the familiar_id that Familiar itself is read by.
void FamiliarView::setdata(const Json& json) { BEAN_FILL(json, familiar_idx, is_new, familiar_soul); }

void FamiliarChangeInfo::setdata(const Json& json) { BEAN_FILL(json, familiar_id, count); }
