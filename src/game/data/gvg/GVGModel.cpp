/*
 * Fills the tables of the floor battles, their shop and their pass from JSON. A floor brings its
 * own combat figures and reaches its monster's resource row through monster_id.
 */
#include "game/data/gvg/GVGModel.h"

#include "game/data/stage/MonsterModel.h"
#include "game/data_set/StageDataSet.h"

void GVGConstModel::setdata(const Json& json) {
  BEAN_FILL(json, max_ticket, max_ticket_buy, ticket_cost, ticket_tick, max_level, start_at, end_at, view_end_at);
}

void GVGFloorModel::setdata(const Json& json) {
  BEAN_FILL(json, floor, first_cash, first_essence, level_reward, monster_id, base_def, base_penetration, base_atkspd,
            atk_cooltime, base_crit_prob, base_crit_mag, base_crit_res, attribute, base_atk, base_life);
}

// Looked up anew at each call, so the stage tables must be loaded and monster_id filled by then.
Ref<MonsterResourceModel> GVGFloorModel::GetResourceModel() const {
  return StageDataSet::GetMonsterResourceModel(monster_id);
}

// Returns the stored key without a Locale lookup, unlike GuildBossMonsterModel::GetName.
std::string GVGFloorModel::getBossName() const { return GetResourceModel()->monster_name; }

void GVGShopModel::setdata(const Json& json) {
  BEAN_FILL(json, shop_id, reward_id, reward_value, cost, max_buy_count, reward_type);
}

void PassGVGModel::setdata(const Json& json) { BEAN_FILL(json, id, mail_id, level_score, max_level); }

void PassGVGLevelModel::setdata(const Json& json) {
  BEAN_FILL(json, pass_id, level, base_reward_id, base_reward_value, gold_reward_id, gold_reward_value,
            base_reward_type, gold_reward_type);
}
