/*
 * Declares three independent records for idle rewards: the settings, the payout of the last
 * absence and the player's own progress. Each one starts at zero and is filled by its setdata,
 * where the member names serve as the JSON keys, so renaming a member also changes the key it is
 * read from.
 */
#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"

/// Times are in seconds.
struct IdleRewardConstModel : Bean {
  int64_t base_reward_time = 0;
  int64_t base_min_limit_time = 0;
  int64_t base_adv_time = 0;
  int base_adv_count = 0;
  int64_t base_adv_tick = 0;
  int64_t offline_min_limit_time = 0;
  int64_t offline_max_time = 0;

  void setdata(const Json& json) override;
};

/// What the server paid for the player's last absence.
struct OfflineRewardData : Bean {
  static constexpr auto KEY = "offline_reward";

  int before_stage = 0;
  int stage_reward = 0;
  int64_t offline_time = 0;
  BBNumber mana_reward;

  void setdata(const Json& json) override;
};

struct PlayerIdleRewardBase : Bean {
  static constexpr auto KEY = "player_idle_reward_base";

  int64_t reward_at = 0;
  int adv_count = 0;
  int64_t adv_refresh_at = 0;
  int two_hours_item_count = 0;
  int64_t adv_refresh_tick_at = 0;

  void setdata(const Json& json) override;
};
