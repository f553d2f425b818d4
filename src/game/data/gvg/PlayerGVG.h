/*
 * Declares a player's records in the floor battles: overall progress, single floors, the pass and
 * the shop purchases. Their limits and prices are in the table rows, not here.
 */
#pragma once

#include "base/BBNumber.h"
#include "game/data/Bean.h"

struct PlayerGVG : Bean {
  static constexpr auto KEY = "player_gvg";

  int floor = 0;  // the highest cleared
  int token = 0;
  // The pass is measured by this count and not by token.
  int accumulate_token = 0;
  int ticket = 0;
  int ticket_buy = 0;
  // The time up to which tickets have been granted; it advances in whole ticks, not to the moment
  // of the call.
  int64_t last_ticket_at = 0;
  int64_t refresh_at = 0;  // of the purchase count
  int battle_id = 0;
  int battle_floor = 0;

  void setdata(const Json& json) override;

  bool CanPlayFloor(int wanted) const;
  /// One step of the recharge.
  void UpdateTicket();
};

struct PlayerGVGFloor : Bean {
  static constexpr auto KEY = "player_gvg_floor";

  int floor = 0;
  int level = 0;
  BBNumber damage;
  bool is_first_clear = false;

  void setdata(const Json& json) override;
};

/// The last level claimed on each track.
struct PlayerGVGPass : Bean {
  static constexpr auto KEY = "player_gvg_pass";

  int player_id = 0;
  // Levels up to this one count as claimed: at 5, only level 6 and above can still give a base
  // reward.
  int base_level = 0;
  int gold_level = 0;
  // While it is false, CanGetReward ignores gold_level.
  bool is_gold = false;

  void setdata(const Json& json) override;

  bool CanGetReward() const;
};

struct PlayerGVGShop : Bean {
  static constexpr auto KEY = "player_gvg_shop";

  int shop_id = 0;
  int buy_count = 0;

  void setdata(const Json& json) override;
};
