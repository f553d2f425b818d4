/*
 * Reads a buff from JSON, turning its category and type names into enums, and looks up its status
 * text by type_id, so buffs of one kind share it.
 */
#include "game/data/combat/CombatBuffModel.h"

#include "game/data_set/SkillDataSet.h"
#include "util/ZUtil.h"

void CombatBuffModel::setdata(const Json& json) {
  BEAN_FILL(json, type_id, id, name, duration, effect_value, removable, check_turn);
  buffCategory = ZUtil::stringToEnum<BuffCategory>(json["buff_category"].text());
  buffType = ZUtil::stringToEnum<BuffType>(json["buff_type"].text());
  read(json, "effect_stat", effStat);
}

std::string CombatBuffModel::GetBuffStatusText() const { return SkillDataSet::GetBuffName(type_id); }
