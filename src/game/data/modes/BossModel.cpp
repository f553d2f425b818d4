/*
 * Fills boss rows from JSON and resolves a boss's name through its monster's resource row and the
 * locale, so the row itself holds just monster_id.
 */
#include "game/data/modes/BossModel.h"

#include "game/data/stage/MonsterModel.h"
#include "game/data_set/StageDataSet.h"
#include "util/Locale.h"

void BossModel::setdata(const Json& json) {
  BEAN_FILL(json, id, monster_id, atk_cooltime, base_resist_all, base_resist_fire, base_resist_water, base_resist_earth,
            base_resist_wind, base_resist_debuff, base_resist_cc, attribute);
}

Ref<MonsterResourceModel> BossModel::GetResourceModel() const {
  return StageDataSet::GetMonsterResourceModel(monster_id);
}

std::string BossModel::GetName() const { return Locale::get(GetResourceModel()->monster_name); }

void GreatBossModel::setdata(const Json& json) {
  BossModel::setdata(json);
  BEAN_FILL(json, def, penetration, atk_spd, crit_prob, crit_mag, crit_res, skill_prob, atk);
  // Read by hand because the JSON key differs from the member's name, which BEAN_FILL uses as the
  // key.
  read(json, "max_hp", maxHp);
}
