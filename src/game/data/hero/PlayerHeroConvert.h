#pragma once

#include "game/data/Bean.h"

/// The soul conversions made since the last reset, which set the price of the next one.
struct PlayerHeroConvert : Bean {
  int convert_count = 0;
  int awaken_convert_count = 0;
  int64_t refresh_at = 0;

  void setdata(const Json& json) override;
  int needCount() const;
  int rewardCount() const;
  int awakenNeedCount() const;
  int awakenRewardCount() const;
};
