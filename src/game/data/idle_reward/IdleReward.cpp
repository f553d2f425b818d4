/*
 * Copies JSON rows into the idle reward records by member name; no value is checked, converted or
 * derived here, so the records hold what the data says.
 */
#include "game/data/idle_reward/IdleReward.h"

void IdleRewardConstModel::setdata(const Json& json) {
  BEAN_FILL(json, base_reward_time, base_min_limit_time, base_adv_time, base_adv_count, base_adv_tick,
            offline_min_limit_time, offline_max_time);
}

void OfflineRewardData::setdata(const Json& json) {
  BEAN_FILL(json, before_stage, stage_reward, offline_time, mana_reward);
}

void PlayerIdleRewardBase::setdata(const Json& json) {
  BEAN_FILL(json, reward_at, adv_count, adv_refresh_at, two_hours_item_count, adv_refresh_tick_at);
}
