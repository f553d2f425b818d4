/*
 * Loads the combat tables for skills, effects, buffs, targets and group effects, and finds their
 * rows by key. It also builds text keys and icon names from the ids of skills, buffs and group
 * effects. A missing row comes back as an empty reference, while a missing icon is replaced by a
 * stock one.
 */
#include "game/data_set/SkillDataSet.h"

#include "control/resource/ResourceManager.h"
#include "game/data/Table.h"
#include "game/data_set/Display.h"
#include "util/Log.h"

namespace SkillDataSet {
namespace {

struct State {
  Table<CombatSkillEffectModel, &CombatSkillEffectModel::id> combatSkillEffDict;
  Table<CombatBuffModel, &CombatBuffModel::id> combatBuffDict;
  Table<CombatTargetModel, &CombatTargetModel::key> combatTargetDict;
  Table<CombatGroupEffectModel, &CombatGroupEffectModel::id> groupEffectDict;
  // Keyed by id and type together, so one id can have a row for each type and a lookup needs both.
  Table<CombatSkillModel, &CombatSkillModel::id, &CombatSkillModel::type> combatSkillDict;
} state;

}  // namespace

void initModel(const Json& json) {
  const Json& tables = json.at("skill_data_set");
  state.combatSkillEffDict.load(tables["combat_skill_effect_model"]);
  state.combatBuffDict.load(tables["combat_buff_model"]);
  state.combatTargetDict.load(tables["combat_target_model"]);
  state.groupEffectDict.load(tables["combat_group_effect_model"]);
  // Last, since a skill looks up its effects as it is read.
  state.combatSkillDict.load(tables["combat_skill_model"]);
}

Ref<CombatSkillModel> GetSkillModel(int id, CombatSkillModel::Type type) {
  return state.combatSkillDict.find(id, type);
}

Ref<CombatSkillEffectModel> GetSkillEffectModel(int id) { return state.combatSkillEffDict.find(id); }

// A miss is logged, with an empty key told apart from an unknown one, but the empty result is
// still returned, so callers have to check it.
Ref<CombatTargetModel> GetSkillTargetModel(const std::string& key) {
  auto rule = state.combatTargetDict.find(key);
  if (!rule)
    Log::w("SkillDataSet::GetSkillTargetModel() - " + (key.empty() ? "Null or Empty key" : key + " is invalid key"));
  return rule;
}

// Logs a miss and returns it all the same.
Ref<CombatBuffModel> GetCombatBuffModel(int id) {
  auto buff = state.combatBuffDict.find(id);
  if (!buff) Log::i(fmt::format("SkillDataSet::GetCombatBuffModel() - id {} is null. Check this out", id));
  return buff;
}

RefList<CombatBuffModel> GetCombatBuffModelList() { return state.combatBuffDict.list(); }

Ref<CombatGroupEffectModel> GetCombatGroupEffectModel(int id) { return state.groupEffectDict.find(id); }

std::string GetCombatGroupEffectModelName(int id) { return textFor("SKILL.COMBAT_GROUP_EFFECT_NAME_{}", id); }

// A skill without an icon of its own shows the icon of skill 1.
engine::Sprite GetCombatSkillIcon(int skillId) {
  const auto icon = spriteFor(AtlasName::SKILL_ICON, "icon_combatskill_{}", skillId);
  return icon ? icon : ResourceManager::getSpriteFromAtlas(AtlasName::SKILL_ICON, "icon_combatskill_1");
}

std::string GetCombatSkillName(int skillId) { return textFor("SKILL.COMBAT_TITLE_{}", skillId); }

// Skill 12 reads COMBAT_DESC_12, or COMBAT_DESC_12_1 once awake.
std::string GetCombatSkillDesc(int skillId, bool awake) {
  return textFor("SKILL.COMBAT_DESC_{}{}", skillId, awake ? "_1" : "");
}

std::string GetBuffName(int buffId) { return textFor("SKILL.BDC_{}", buffId); }

std::string GetBuffDesc(int buffId) { return textFor("SKILL.BDC_DESC_{}", buffId); }

// Tries the buff's own icon first. A miss is logged and the burn icon stands in, so the gap shows
// up in the log rather than as a blank on screen.
engine::Sprite GetBuffSprite(int buffId) {
  if (const auto icon = spriteFor(AtlasName::BASE_POINT, "icon_BDC_{}", buffId)) return icon;
  Log::w(fmt::format("SkillDataSet::GetBuffSprite() - buffId {} is null. Check this out", buffId));
  return ResourceManager::getSpriteFromAtlas(AtlasName::BASE_POINT, "icon_cc_14_burn");
}

}  // namespace SkillDataSet
