/*
 * Fills the raid's table rows from JSON: constants, raids, floors, bosses, rewards and rates.
 * Members whose JSON name differs from the field's are read one by one, and requireMembers names
 * those that a row must contain.
 */
#include "game/data/raid/RaidModel.h"

// PlayerRaid works from these limits: summon_stone_count caps its recharge and summon_stone_tick
// spaces it.
void RaidConstModel::setdata(const Json& json) {
  requireMembers(json, {"battle_familiar_magicite", "heart_break_familiar_magicite"});
  BEAN_FILL(json, summon_stone_count, battle_time, summon_maintain_time, my_battle_count, other_battle_count,
            other_battle_limit_count, summon_stone_percent, reward_cost, friend_point, battle_raid_point,
            summon_stone_tick, adv_summon_count, adv_search_count, adv_search_tick, adv_search_stack,
            familiar_reset_amount, reward_cost_dia, battle_familiar_magicite, heart_break_familiar_magicite);
}

void RaidModel::setdata(const Json& json) {
  BEAN_FILL(json, id, floor_id, reward_id);
  requireMembers(json, {"gold_boss_id"});
  read(json, "gold_boss_id", goldBossId);
}

void RaidFloorModel::setdata(const Json& json) {
  BEAN_FILL(json, id, tier, level, clear_raid_point, heart_break);
  requireMembers(json, {"boss_id"});
  // The key is singular, but it fills a list of bosses.
  read(json, "boss_id", bossIdList);
}

void RaidBossModel::setdata(const Json& json) {
  // The demand is made here, for raid bosses, while the reading itself is left to GreatBossModel.
  requireMembers(json, {"attribute", "atk", "max_hp"});
  GreatBossModel::setdata(json);
}

void RaidRewardModel::setdata(const Json& json) {
  requireMembers(json, {"reward_type", "reward_value"});
  BEAN_FILL(json, id, reward_grade, reward_id, weight, reward_value);
  read(json, "reward_type", rewardType);
}

void RaidRewardGradeModel::setdata(const Json& json) { BEAN_FILL(json, id, grade, next_grade_exp); }

void RaidFamiliarRateModel::setdata(const Json& json) {
  BEAN_FILL(json, id, prob_none, prob_1, prob_2, prob_3, prob_4, prob_5);
}
