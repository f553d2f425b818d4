#include "game/data_set/CarryingEffectDataSet.h"

#include <optional>
#include <vector>

#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/Table.h"
#include "game/data_set/Display.h"
#include "util/ZUtil.h"

namespace CarryingEffectDataSet {
namespace {

struct State {
  Table<CarryingEffectModel, &CarryingEffectModel::id> models;
  Table<PlayerCarryingEffect, &PlayerCarryingEffect::carrying_effect_id> counts;
  /// The player's effects that have a model, each with it, in the order of `counts`, made again once either changes:
  /// every stat of every knight asks for the effects of its kind at each stage, and finding the models cost more than
  /// adding them up.
  std::optional<std::vector<std::pair<Ref<CarryingEffectModel>, int>>> owned;
} state;

const std::vector<std::pair<Ref<CarryingEffectModel>, int>>& ownedEffects() {
  if (!state.owned) {
    state.owned.emplace();
    for (const auto& effect : state.counts.list()) {
      if (auto model = GetModel(effect->carrying_effect_id)) state.owned->emplace_back(std::move(model), effect->count);
    }
  }
  return *state.owned;
}

}  // namespace

void initModel(const Json& json) {
  state = {};
  state.models.load(json.at("carrying_effect_model_set")["carrying_effect_model_list"]);
}

Ref<CarryingEffectModel> GetModel(int id) { return state.models.find(id); }

void SetPlayerCarryingEffect(const Ref<PlayerCarryingEffect>& effect) {
  state.owned.reset();
  state.counts.put(effect);
}

void SetPlayerCarryingEffect(const Json& json) {
  state.owned.reset();  // first, as a record that does not fit throws with those before it put
  state.counts.merge(json);
}

Ref<PlayerCarryingEffect> GetPlayerCarryingEffect(int id) { return state.counts.find(id); }
RefList<PlayerCarryingEffect> GetPlayerCarryingEffectList() { return state.counts.list(); }

float GetCarryingEffectStat(const CombatUnitInfo& unit, CarryingEffectModel::CarryType carryType, StatType type) {
  float sum = 0;
  for (const auto& [model, count] : ownedEffects()) {
    if (model->carryType == carryType && model->statType == type) sum += model->GetCarryingEffect(unit, count);
  }
  const auto [previewId, previewCount] = unit.m_previewCarryingEffect;
  const auto preview = previewCount > 0 ? GetModel(previewId) : nullptr;
  if (preview && preview->carryType == carryType && preview->statType == type)
    sum += preview->GetCarryingEffect(unit, previewCount);
  return sum;
}

float GetCarryingEffectStat(const RefList<PlayerCarryingEffect>& effects, const CombatUnitInfo& unit,
                            CarryingEffectModel::CarryType carryType, StatType type) {
  float sum = 0;
  for (const auto& effect : effects) {
    const auto model = GetModel(effect->carrying_effect_id);
    if (model && model->carryType == carryType && model->statType == type)
      sum += model->GetCarryingEffect(unit, effect->count);
  }
  return sum;
}

std::string GetCarryingEffectName(const Ref<CarryingEffectModel>& model) {
  return model && !model->locale_key_title.empty() ? Locale::get(model->locale_key_title) : "";
}

std::string GetCarryingEffectDescByAwake(const Ref<CarryingEffectModel>& model, int awake) {
  if (!model || model->locale_key_desc.empty()) return {};
  return Locale::getValue(model->locale_key_desc,
                          ZUtil::commaNotation(model->effect_num * 100 * static_cast<float>(awake), 2));
}

engine::Sprite GetIcon(int id) { return skillIconOf(GetModel(id)); }

}  // namespace CarryingEffectDataSet
