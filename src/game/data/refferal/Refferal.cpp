/*
 * Reads the referral records and decides whether a referral reward is waiting. The numbered JSON
 * keys start at 1 and the arrays at 0, so key 1 fills slot 0 in both the tiers and the received
 * flags, which keeps the two in step.
 */
#include "game/data/refferal/Refferal.h"

#include "game/data/Table.h"
#include "game/data/captain/CaptainView.h"
#include "game/data_set/RefferalDataSet.h"

void RefferalConstModel::setdata(const Json& json) {
  BEAN_FILL(json, reward_refferal_id);
  read(json, "reward_refferal_type", rewardRefferalType);
  // This key without a number is the reward for naming a referrer; with a number from 1 to 4 it is
  // a tier's required count.
  read(json, "reward_refferal_count", rewardRefferalCount);
  for (int number = 1; Tier & tier : tiers) {
    read(json, fmt::format("reward_refferal_count{}", number), tier.reward_refferal_count);
    read(json, fmt::format("reward_type{}", number), tier.rewardType);
    read(json, fmt::format("reward_id{}", number), tier.reward_id);
    read(json, fmt::format("reward_count{}", number), tier.rewardCount);
    ++number;
  }
}

void PlayerRefferal::setdata(const Json& json) {
  BEAN_FILL(json, refferal_id, total_refferal_count);
  for (int number = 1; bool& received : reward_recv) read(json, fmt::format("reward_recv{}", number++), received);
}

// True if at least one tier is reached and not yet received. With tiers at 1, 3 and 5, a total of
// 3 and only the first received, the second makes it true.
bool PlayerRefferal::ableReceiveReward() const {
  const auto model = RefferalDataSet::getRefferalConstModel();
  for (int i = 0; i < RefferalConstModel::TierCount; ++i) {
    if (!reward_recv[i] && total_refferal_count >= model->tiers[i].reward_refferal_count) return true;
  }
  return false;
}

void RefferalView::setdata(const Json& json) {
  BEAN_FILL(json, info_id, player_name, player_level, tag, login_at);
  captainView = rowOf<CaptainView>(json["captain_view"]);
}
