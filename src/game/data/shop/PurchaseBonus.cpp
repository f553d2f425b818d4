/*
 * Reads the purchase bonus records and tells which day of the first-purchase bonus can be claimed.
 * Days are claimed in order, so reward_day alone records everything claimed so far.
 */
#include "game/data/shop/PurchaseBonus.h"

#include <algorithm>

#include "game/data_set/InAppDataSet.h"
#include "util/TimeControl.h"

void ShopFirstPurchaseModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, id, day, idx);
}

void PlayerShopFirstPurchase::setdata(const Json& json) { BEAN_FILL(json, is_purchase, first_purchase_at, reward_day); }

int PlayerShopFirstPurchase::CanGetDay() const {
  // The cap stops the count at the last rewarded day: with a maximum of 7, day 10 still gives 7.
  // After day 7 is claimed, CanGetReward asks for day 8 and gets false.
  return std::min(TimeControl::gameDayNumber(first_purchase_at), InAppDataSet::FirstPurchaseMaxDay());
}

bool PlayerShopFirstPurchase::CanGetReward() const { return is_purchase && IsCanGetDay(reward_day + 1); }

bool PlayerShopFirstPurchase::IsAlreadyGet(int day) const { return reward_day >= day; }

bool PlayerShopFirstPurchase::IsCanGetDay(int day) const { return CanGetDay() >= day; }

void ShopRepeatPurchaseModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, id, idx, objective_value);
}

void PlayerShopRepeatPurchase::setdata(const Json& json) { BEAN_FILL(json, last_purchase_at, reward_day); }

void PlayerShopRepeatPurchaseMission::setdata(const Json& json) { BEAN_FILL(json, id, idx, objective_value, state); }
