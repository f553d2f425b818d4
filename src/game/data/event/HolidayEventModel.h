/*
 * Describes a holiday event, its shop, and the player's points and purchases. The player's rows
 * refer to the event by holiday_event_id, and purchases also by shop_id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Bean.h"
#include "game/data/RewardRow.h"
#include "game/data/event/GameEvent.h"

struct HolidayEventModel : Bean {
  int id = 0;
  int daily_point = 0;  // the most that one day can earn
  std::string package_key;
  std::string banner_url;
  int is_package = 0;

  void setdata(const Json& json) override;
};

struct HolidayEventShopModel : RewardRow {
  int holiday_event_id = 0;
  int shop_id = 0;
  int cost = 0;
  int max_buy_count = 0;

  void setdata(const Json& json) override;
};

// Carries its own time window through PlayerEventContent, so CanView and IsActive can be asked of
// the player's row directly; the event's table row has no times.
struct PlayerHolidayEvent : PlayerEventContent {
  static constexpr auto KEY = "player_holiday_event";

  int holiday_event_id = 0;
  int point = 0;
  int daily_point = 0;  // earned today
  int64_t refresh_at = 0;
  int is_popup_view = 0;

  void setdata(const Json& json) override;
};

struct PlayerHolidayEventShop : Bean {
  static constexpr auto KEY = "player_holiday_event_shop";

  int holiday_event_id = 0;
  int shop_id = 0;
  int buy_count = 0;

  void setdata(const Json& json) override;
};
