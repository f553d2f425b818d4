/*
 * Fills the mini-game rows from JSON; a slot's row is read in three layers, first the reward, then
 * id, then slot_id.
 */
#include "game/data/event/EventMiniGameModel.h"

void EventMiniGameRewardModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, id);
}

void EventMiniGameSlotModel::setdata(const Json& json) {
  EventMiniGameRewardModel::setdata(json);
  BEAN_FILL(json, slot_id);
}

void EventMiniGameConstModel::setdata(const Json& json) {
  BEAN_FILL(json, id, oven_small_count, oven_max_count, ticket_per_oven_count);
}
