// The holiday event: tokens that elite monsters drop when first beaten, up to a daily most, spent in its shop.

#include "sandbox/features/Holiday.h"

#include <chrono>

#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Events.h"

namespace sandbox {
namespace {

constexpr auto Player = "player_holiday_event";
constexpr auto Purchases = "player_holiday_event_shop";
constexpr int EventId = 1;
constexpr int RunDays = 14;
constexpr int TokensPerElite = 20;

int64_t monthStart(int64_t time) {
  using namespace std::chrono;
  const year_month_day date{floor<days>(sys_seconds{seconds{time}})};
  return sys_days{date.year() / date.month() / 1}.time_since_epoch() / seconds{1};
}

const Json& model(const Call& call) { return call.row("holiday_event", "model", "id", EventId); }

/// The player's row, its day's count started over after the daily reset, and its windows those of the event. The
/// event comes back every month under the same id: each run's shop starts with all of its stock.
Json& playerRow(Call& call, const Json& event) {
  Json& row = call.state(Player);
  if (!row.has("holiday_event_id")) {
    row = Json::object({{"holiday_event_id", EventId}, {"point", 0}, {"daily_point", 0}, {"is_popup_view", 0}});
  }
  if (row.has("start_at") && row["start_at"].asLong() != event["start_at"].asLong()) {
    call.state(Purchases) = Json::array();
  }
  if (row["refresh_at"].asLong(0) <= call.now()) {
    row.set("daily_point", 0);
    row.set("refresh_at", call.dayStart() + SecondsPerDay);
  }
  for (const auto member : {"start_at", "end_at", "view_start_at", "view_end_at"}) row.set(member, event[member]);
  return row;
}

void changeTokens(Call& call, const Reward& change) {
  const Json event = holidayEvent(call);
  require(bool(event), "event_closed");
  Json& row = playerRow(call, event);
  require(increase(row, "point", change.amount) >= 0, "lack_resource");
  call.report(change, row);
}

/// Beating an elite monster for the first time earns tokens while the event runs, up to the day's most. Only the
/// first time, so that a report sent again earns nothing more. Only these count towards the day's most: tokens that
/// come in a crate of the shop do not.
void earnTokens(Call& call, const Deed& deed) {
  if (deed.objective != "EliteStageClearCount" || deed.isRecord || !call.has("stage")) return;
  if (call.integer("stage") <= call.state("voyage")["best_elite"].asInt(0)) return;
  const Json event = holidayEvent(call);
  if (!event || call.now() >= event["end_at"].asLong()) return;
  const int64_t room = model(call)["daily_point"].asLong() - playerRow(call, event)["daily_point"].asLong(0);
  const int64_t earned = std::min<int64_t>(room, TokensPerElite * deed.amount);
  if (earned <= 0) return;
  increase(playerRow(call, event), "daily_point", earned);
  call.grant("HolidayEventToken", earned, EventId);
}

const Json& shopRow(const Call& call, int shopId) {
  const Json* row = findRow(call.table("holiday_event")["shop_model"], "shop_id", shopId);
  require(row && (*row)["holiday_event_id"].asInt() == EventId, "bad_request");
  return *row;
}

void buy(Call& call) {
  const Json event = holidayEvent(call);
  // The shop closes with the event, as its page counts down to; the day after only shows that it has ended.
  require(event && call.integer("holiday_event_id") == EventId && call.now() < event["end_at"].asLong(),
          "event_closed");
  const int count = call.integer("count", 1);
  const Json& row = shopRow(call, call.integer("shop_id"));
  playerRow(call, event);
  Json& bought = rowFor(call.state(Purchases), "shop_id", row["shop_id"]);
  bought.set("holiday_event_id", EventId);
  require(increase(bought, "buy_count", count) <= row["max_buy_count"].asInt(), "lack_count");
  call.reply(Purchases, bought);
  call.pay("HolidayEventToken", row["cost"].asLong() * count, EventId);
  call.grant(row["reward_type"].text(), row["reward_value"].asLong() * count, row["reward_id"].asInt());
  call.reply(Player, playerRow(call, event));
}

void viewPopup(Call& call) {
  const Json event = holidayEvent(call);
  require(event && call.integer("holiday_event_id") == EventId, "event_closed");
  Json& row = playerRow(call, event);
  row.set("is_popup_view", 1);
  call.reply(Player, row);
}

void sendMain(Call& call) {
  if (const Json event = holidayEvent(call)) call.reply(Player, playerRow(call, event));
  call.send(Purchases);
}

const Feature holiday({
    // The package popup counts as seen, so that it does not stand in the way of every start; the stage's button shows
    // it.
    .open =
        [](Call& call) {
          call.state(Purchases) = Json::array();
          call.state(Player) =
              Json::object({{"holiday_event_id", EventId}, {"point", 0}, {"daily_point", 0}, {"is_popup_view", 1}});
        },
    .veteran = [](Call& call) { call.state(Player).set("point", 1000); },
    .main = sendMain,
    .onDeed = earnTokens,
    .routes = {{"holiday_event/buy", buy}, {"holiday_event/view_popup", viewPopup}},
    .goods = {{{"HolidayEventToken"}, changeTokens}},
});

}  // namespace

Json holidayEvent(const Call& call) {
  const int64_t start = monthStart(call.now());
  const int64_t end = start + RunDays * SecondsPerDay;
  if (call.now() >= end + SecondsPerDay) return Json();
  return eventRow(100 + EventId, "HolidayEvent", EventId, start, end, start, end + SecondsPerDay);
}

}  // namespace sandbox
