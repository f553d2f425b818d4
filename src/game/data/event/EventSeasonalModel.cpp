/*
 * Fills the seasonal event's rows and the player's seasonal state from JSON. The two kinds of
 * ranking reward first read their rank band through EventSeasonalRankBand and then add what the
 * band pays.
 */
#include "game/data/event/EventSeasonalModel.h"

#include "base/Text.h"

void EventSeasonalModel::setdata(const Json& json) {
  GrowthEventModel::setdata(json);
  // T is named because it cannot be deduced from a std::array. A fifth hero would be dropped with
  // a warning, and with two heroes the last two places are not written.
  fillPlaces<int>(target_hero_id, text::splitInts(json["target_hero_id"].text("")), "target_hero_id");
}

void EventSeasonalBuffModel::setdata(const Json& json) {
  GrowthBuffModel::setdata(json);
  read(json, "buff_type", buffType);
}

void EventSeasonalRankBand::setdata(const Json& json) { BEAN_FILL(json, seasonal_event_id, id, max_rank, min_rank); }

void EventSeasonalAllRewardModel::setdata(const Json& json) {
  EventSeasonalRankBand::setdata(json);
  BEAN_FILL(json, dia_reward);
  read(json, "skin_reward", skinRewardList);
  read(json, "tag_reward", tagRewardList);
}

// 0 stands for a band without a skin, as front() must not be called on an empty vector.
int EventSeasonalAllRewardModel::getFirstSkinId() const { return skinRewardList.empty() ? 0 : skinRewardList.front(); }

// 0 likewise means that the band has no tag.
int EventSeasonalAllRewardModel::getFirstTagId() const { return tagRewardList.empty() ? 0 : tagRewardList.front(); }

void EventSeasonalDailyRewardModel::setdata(const Json& json) {
  EventSeasonalRankBand::setdata(json);
  BEAN_FILL(json, reward_target_1, reward_target_2, reward_target_3, reward_id_1, reward_id_2, reward_id_3,
            reward_amount_1, reward_amount_2, reward_amount_3);
}

void EventSeasonalShopModel::setdata(const Json& json) {
  EventShopModel::setdata(json);
  BEAN_FILL(json, seasonal_event_id);
  read(json, "reward_type", rewardType);
  read(json, "reward_amount", rewardAmount);
}

void PlayerEventSeasonal::setdata(const Json& json) {
  PlayerGrowthEvent::setdata(json);
  BEAN_FILL(json, token, score, daily_score, refresh_at, available_receive_reward);
}
