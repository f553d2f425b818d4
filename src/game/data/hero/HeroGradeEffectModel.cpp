/*
 * Reads a grade effect's row and sorts the effects written in its `data` text by type, so that
 * combat code can look them up by type and index.
 */
#include "game/data/hero/HeroGradeEffectModel.h"

#include "engine/core/Console.h"
#include "game/data/combat/CombatEffectData.h"

void HeroGradeEffectModel::setdata(const Json& json) {
  BEAN_FILL(json, id, name, icon, data, desc);
  read(json, "buff_view", buffViewList);
  parseEffects();
}

Ref<CombatEffectData> HeroGradeEffectModel::GetCombatEffectData(Morvek::CombatEffectType type, int index) const {
  const auto* effects = findIn(dataDict, type);
  // Only a missing type gives an empty result; `index` must lie within that type's list.
  return effects ? effects->at(index) : nullptr;
}

void HeroGradeEffectModel::SetTestGradeEffectData(std::string text) {
  data = std::move(text);
  parseEffects();
}

void HeroGradeEffectModel::parseEffects() {
  // Cleared first, so that empty text leaves no effects from an earlier parse.
  dataDict.clear();
  if (data.empty()) return engine::Console::warning(fmt::format("{} is empty data. check this out", id));
  for (const auto& effect : CombatEffectData::MakeCombatEffectData(data)) dataDict[effect->dataType].push_back(effect);
}
