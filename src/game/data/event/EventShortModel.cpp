/*
 * Fills the short event's rows and the player's state from JSON. The rows that pay something read
 * their reward through EventShortRewardRow first, then the place where it applies, such as a
 * floor, a day or an index.
 */
#include "game/data/event/EventShortModel.h"

void EventShortModel::setdata(const Json& json) {
  EventModel::setdata(json);
  // GrowthEventModel reads the same key into a MiniGameType; here its names are those of
  // ShortMiniGameType.
  read(json, "mini_game_type", shortMiniGameType);
}

void EventShortRewardRow::setdata(const Json& json) { BEAN_FILL(json, id, reward_type, reward_id, reward_value); }

void EventShortFloorModel::setdata(const Json& json) {
  EventShortRewardRow::setdata(json);
  BEAN_FILL(json, floor, pass_available);
}

void EventShortMiniGameRewardSpecialModel::setdata(const Json& json) {
  EventShortRewardRow::setdata(json);
  BEAN_FILL(json, floor, idx, weight, view_weight);
}

void EventShortMiniGameRewardNormalModel::setdata(const Json& json) {
  EventShortRewardRow::setdata(json);
  BEAN_FILL(json, idx, weight);
}

void EventShortMiniGameTradingModel::setdata(const Json& json) {
  EventShortRewardRow::setdata(json);
  BEAN_FILL(json, floor, idx, cost, is_special);
}

void EventShortScoreModel::setdata(const Json& json) {
  EventShortRewardRow::setdata(json);
  BEAN_FILL(json, day, idx, score);
}

void EventShortShopModel::setdata(const Json& json) {
  EventShopModel::setdata(json);
  BEAN_FILL(json, short_event_id, reward_type, reward_amount, cost_type);
}

void PlayerEventShort::setdata(const Json& json) {
  // There is no growth event base here, so contents_id and mini_game_ticket are read along with
  // the rest.
  BEAN_FILL(json, contents_id, event_id, token, mini_game_ticket, floor, obj_opened, score, got_reward_1, got_reward_2,
            got_reward_3, got_reward_4, score_reward);
}

void PlayerEventShortTrading::setdata(const Json& json) {
  BEAN_FILL(json, contents_id, floor, reward_1, reward_2, reward_3);
}
