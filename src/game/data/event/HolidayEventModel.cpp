/*
 * Fills the holiday event's tables and the player's side of it from JSON; PlayerHolidayEvent takes
 * its running and viewing times from PlayerEventContent first.
 */
#include "game/data/event/HolidayEventModel.h"

void HolidayEventModel::setdata(const Json& json) {
  BEAN_FILL(json, id, daily_point, package_key, banner_url, is_package);
}

void HolidayEventShopModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, holiday_event_id, shop_id, cost, max_buy_count);
}

void PlayerHolidayEvent::setdata(const Json& json) {
  PlayerEventContent::setdata(json);
  BEAN_FILL(json, holiday_event_id, point, daily_point, refresh_at, is_popup_view);
}

void PlayerHolidayEventShop::setdata(const Json& json) { BEAN_FILL(json, holiday_event_id, shop_id, buy_count); }
