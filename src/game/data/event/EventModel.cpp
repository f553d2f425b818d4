/*
 * Reads the parts that the kinds of event share, and looks up buffs and scores by index. Derived
 * types call these setdata methods before reading their own keys. The two lookups answer 0 for an
 * index out of range instead of failing.
 */
#include "game/data/event/EventModel.h"

#include "base/Containers.h"
#include "base/Text.h"

void EventModel::setdata(const Json& json) {
  BEAN_FILL(json, id, mini_game_content_id);
  read(json, "shop_product_id", shopProductId);
}

bool EventModel::isTargetShopInApp(int shopId) const { return contains(shopProductId, shopId); }

void GrowthEventModel::setdata(const Json& json) {
  EventModel::setdata(json);
  BEAN_FILL(json, achieve_reward_id, mission_id, mini_game_mission_id, normal_growth_buff_id, awaken_growth_buff_id);
  read(json, "mini_game_type", miniGameType);
}

void GrowthBuffModel::setdata(const Json& json) {
  BEAN_FILL(json, id);
  // Place 0 is left out so that level 0 keeps its 0: the text "0.1 0.2" fills value[1] and
  // value[2]. Skipping empty pieces keeps a double space from shifting the later levels. Ten
  // numbers fit, and further ones are dropped with a warning.
  fillPlaces(std::span(value).subspan(1),
             mapped(text::split(json["value"].text(""), " ", text::Empty::Skip), text::toFloat), "value");
}

float GrowthBuffModel::valueAt(int level) const { return level >= 0 && level < countOf(value) ? value[level] : 0; }

void EventScoreModel::setdata(const Json& json) {
  BEAN_FILL(json, token_score, minigame_score, repeat_mission_score, daily_mission_score);
}

int EventScoreModel::GetValue(int idx) const {
  // The order here is what gives idx its meaning: 0 is the token, 1 the mini-game, 2 the repeat
  // mission and 3 the daily mission.
  const std::array scores{token_score, minigame_score, repeat_mission_score, daily_mission_score};
  return idx >= 0 && idx < countOf(scores) ? scores[idx] : 0;
}

void EventShopModel::setdata(const Json& json) {
  BEAN_FILL(json, shop_id, reward_id, cost, max_buy_count, objective, objective_value);
}

void PlayerGrowthEvent::setdata(const Json& json) {
  BEAN_FILL(json, contents_id, mini_game_ticket, mission_achieve_count, achieve_reward_count, mini_game_value,
            mini_game_mission_count, mini_game_reward_count);
}

void PlayerEventShop::setdata(const Json& json) { BEAN_FILL(json, contents_id, shop_id, buy_count); }
