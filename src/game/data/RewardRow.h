#pragma once

#include <cstdint>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/reward/ResultItem.h"

/// Base of the table rows that give one reward.
struct RewardRow : Bean {
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_id = 0;
  int64_t reward_value = 0;

  void setdata(const Json& json) override;
  /// For display: applies nothing.
  Ref<ResultItem> toResultItem() const;
};

/// Base of the table rows whose one reward may outgrow an integer.
struct BigRewardRow : Bean {
  ResultItem::Target rewardType = ResultItem::Target::None;
  int reward_id = 0;
  BBNumber rewardAmount;

  void setdata(const Json& json) override;
};
