/*
 * Fills the fortune wheel, stamp and `adv` records from JSON and answers what the player has left.
 * Player records hold running counts, and the limits come from the constants in
 * `AdvContentsDataSet`, so those must be loaded before the count methods are called.
 */
#include "game/data/adv/AdvContentsModel.h"

#include <algorithm>

#include "game/data_set/AdvContentsDataSet.h"
#include "util/TimeControl.h"

void AdvContentsConstModel::setdata(const Json& json) {
  BEAN_FILL(json, id, fortune_wheel_id, fortune_wheel_free_count, fortune_wheel_adv_count, fortune_wheel_adv_tick,
            adv_mail_reward_cash, adv_mail_tick);
}

void FortuneWheelRewardModel::setdata(const Json& json) {
  BigRewardRow::setdata(json);
  BEAN_FILL(json, id, idx, weight);
}

void AdvStampConstModel::setdata(const Json& json) {
  BigRewardRow::setdata(json);
  BEAN_FILL(json, id, max_reward_count);
}

void AdvRemovePeriodModel::setdata(const Json& json) { BEAN_FILL(json, id, duration); }

void PlayerAdv::setdata(const Json& json) {
  BEAN_FILL(json, adv_removed, stamp_count, adv_mail_refresh_at, adv_remove_finish_at);
}

// Either the permanent flag or a period that still runs is enough.
bool PlayerAdv::isAdvRemoved() const { return adv_removed == 1 || TimeControl::nowIsBefore(adv_remove_finish_at); }

int PlayerAdv::GetShowStampCount() const {
  const int cardSize = AdvContentsDataSet::GetStampConstModel()->max_reward_count;
  // With 10 stamps to a card, 23 stamps show as 3 and 20 show as 0. A card size of 0 would divide
  // by zero, so the plain total is shown then.
  return cardSize == 0 ? stamp_count : stamp_count % cardSize;
}

void PlayerFortuneWheel::setdata(const Json& json) {
  BEAN_FILL(json, free_count, adv_count, refresh_at, adv_refresh_at);
}

int PlayerFortuneWheel::GetRemainFreeCount() const {
  // A count above the limit gives 0: 5 used of 3 is 0, not -2, which would otherwise eat into the
  // total below.
  return std::max(0, AdvContentsDataSet::GetConstModel()->fortune_wheel_free_count - free_count);
}

int PlayerFortuneWheel::GetRemainAdvCount() const {
  return std::max(0, AdvContentsDataSet::GetConstModel()->fortune_wheel_adv_count - adv_count);
}

int PlayerFortuneWheel::GetRemainTotalCount() const { return GetRemainFreeCount() + GetRemainAdvCount(); }

void PlayerFortuneWheel::Refresh() {
  free_count = 0;
  adv_count = 0;
  // Steps on from the old reset time, not from now, so the reset keeps its time of day.
  // `adv_refresh_at` is left as it was.
  refresh_at += TimeControl::DAY_SECONDS;
}
