/*
 * Fills the two reward bases from JSON and turns the integer one into a reward item; the big one
 * keeps its amount as a `BBNumber`.
 */
#include "game/data/RewardRow.h"

#include "game/reward/ResultItemUtil.h"

void RewardRow::setdata(const Json& json) {
  BEAN_FILL(json, reward_id, reward_value);
  read(json, "reward_type", rewardType);
}

Ref<ResultItem> RewardRow::toResultItem() const {
  return ResultItemUtil::MakeResultItem(rewardType, reward_id, reward_value);
}

void BigRewardRow::setdata(const Json& json) {
  BEAN_FILL(json, reward_id);
  read(json, "reward_type", rewardType);
  read(json, "reward_amount", rewardAmount);
}
