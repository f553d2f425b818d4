#pragma once

#include "base/Json.h"
#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "game/data/carrying_effect/CarryingEffect.h"

class CombatUnitInfo;

/// The account-wide stat bonuses that come with promoting, awakening and raising familiars.
namespace CarryingEffectDataSet {

/// Loads the table and forgets the player's counts.
void initModel(const Json& json);
Ref<CarryingEffectModel> GetModel(int id);

/// Nothing in the game calls it.
void SetPlayerCarryingEffect(const Ref<PlayerCarryingEffect>& effect);
/// One record, an array of them, or nothing.
void SetPlayerCarryingEffect(const Json& json);
/// Empty for an effect that the player lacks. Nothing in the game calls it.
Ref<PlayerCarryingEffect> GetPlayerCarryingEffect(int id);
RefList<PlayerCarryingEffect> GetPlayerCarryingEffectList();

/// What the player's effects, or the given ones, add to one stat of a unit.
float GetCarryingEffectStat(const CombatUnitInfo& unit, CarryingEffectModel::CarryType carryType, StatType type);
float GetCarryingEffectStat(const RefList<PlayerCarryingEffect>& effects, const CombatUnitInfo& unit,
                            CarryingEffectModel::CarryType carryType, StatType type);

std::string GetCarryingEffectName(const Ref<CarryingEffectModel>& model);
std::string GetCarryingEffectDescByAwake(const Ref<CarryingEffectModel>& model, int awake);
inline std::string GetCarryingEffectDesc(const Ref<CarryingEffectModel>& model) {
  return GetCarryingEffectDescByAwake(model, 1);
}
inline std::string GetCarryingEffectName(int id) { return GetCarryingEffectName(GetModel(id)); }
inline std::string GetCarryingEffectDesc(int id) { return GetCarryingEffectDesc(GetModel(id)); }
inline std::string GetCarryingEffectDescByAwake(int id, int awake) {
  return GetCarryingEffectDescByAwake(GetModel(id), awake);
}
engine::Sprite GetIcon(int id);

}  // namespace CarryingEffectDataSet
