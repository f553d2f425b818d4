/*
 * Fills the monster rows from JSON and resolves what they only point to: the resource row by
 * monster_id, and the shown name through that row's locale key.
 */
#include "game/data/stage/MonsterModel.h"

#include "game/data/CommonEnumUtil.h"
#include "game/data_set/StageDataSet.h"
#include "util/Locale.h"

void MonsterResourceModel::setdata(const Json& json) {
  BEAN_FILL(json, monster_id, monster_name, monster_desc, prefab_key, skeleton_key, thumb_key);
}

void MonsterModel::setdata(const Json& json) {
  BEAN_FILL(json, id, monster_id, scale, boss_scale, base_atk, base_def, base_life, base_penetration, base_atkspd,
            atk_cooltime, base_crit_prob, base_crit_mag, base_crit_res, combat_skill_id, base_resist_all,
            base_resist_fire, base_resist_water, base_resist_earth, base_resist_wind, base_resist_debuff,
            base_resist_cc, attribute);
}

// Looked up at each call rather than in setdata, so monster rows can be filled before the resource
// table.
Ref<MonsterResourceModel> MonsterModel::GetResourceModel() const {
  return StageDataSet::GetMonsterResourceModel(monster_id);
}

// Needs a resource row for monster_id, as the result is dereferenced at once.
std::string MonsterModel::getName() const { return Locale::get(GetResourceModel()->monster_name); }

std::string MonsterModel::getAttributeName() const { return CommonEnumUtil::getAttributeName(attribute); }
