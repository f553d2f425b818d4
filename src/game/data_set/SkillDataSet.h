#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "game/data/combat/CombatBuffModel.h"
#include "game/data/combat/CombatGroupEffectModel.h"
#include "game/data/combat/CombatSkillModel.h"
#include "game/data/combat/CombatTargetModel.h"

/// The tables of skills, skill effects, buffs, target rules and group effects. Lookups answer empty for a missing row.
namespace SkillDataSet {

/// The share of its current HP that a wounded unit loses with every blow, on top of the blow.
constexpr float WOUND_DAMAGE_RATIO = 0.02f;

void initModel(const Json& json);

Ref<CombatSkillModel> GetSkillModel(int id, CombatSkillModel::Type type);
Ref<CombatSkillEffectModel> GetSkillEffectModel(int id);
Ref<CombatTargetModel> GetSkillTargetModel(const std::string& key);
Ref<CombatBuffModel> GetCombatBuffModel(int id);
/// Nothing in the game calls it.
RefList<CombatBuffModel> GetCombatBuffModelList();
Ref<CombatGroupEffectModel> GetCombatGroupEffectModel(int id);

std::string GetCombatGroupEffectModelName(int id);
engine::Sprite GetCombatSkillIcon(int skillId);
std::string GetCombatSkillName(int skillId);
std::string GetCombatSkillDesc(int skillId, bool awake);
std::string GetBuffName(int buffId);
std::string GetBuffDesc(int buffId);
engine::Sprite GetBuffSprite(int buffId);

}  // namespace SkillDataSet
