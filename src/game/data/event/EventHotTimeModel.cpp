/*
 * Reads a hot-time event, its reward rows and the player's claim from JSON, under keys spelled
 * like the members.
 */
#include "game/data/event/EventHotTimeModel.h"

void EventHotTimeModel::setdata(const Json& json) { BEAN_FILL(json, id, mail_id, banner_key, is_community); }

void EventHotTimeRewardModel::setdata(const Json& json) {
  BEAN_FILL(json, id, reward_idx, reward_type, reward_id, reward_amount);
}

void PlayerEventHotTime::setdata(const Json& json) {
  BEAN_FILL(json, player_id, event_id, hot_time_id, is_reward, reward_at);
}
