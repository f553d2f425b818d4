#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Contents.h"
#include "sandbox/features/EventCalendar.h"
#include "sandbox/features/Holiday.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Pass.h"

// The event list, and the event dungeon, which runs week after week for those who have unlocked it.
namespace sandbox {
namespace {

constexpr auto Dungeon = "player_event_dungeon";
constexpr auto Purchases = "player_event_dungeon_shop";
constexpr int DungeonId = 1;
constexpr int DailyTickets = 5;

bool isLive(Call& call) { return isContentOpen(call, "EventDungeon"); }

void listEvents(Call& call) {
  Json events = Json::array();
  if (isLive(call)) {
    const int64_t start = call.weekStart();
    const int64_t end = start + 14 * SecondsPerDay;
    events.push(Json::object({{"id", 1},
                              {"type", "DungeonEvent"},
                              {"content_id", DungeonId},
                              {"event_target_type", "Everyone"},
                              {"event_show_type", "NONE"},
                              {"banner_img", ""},
                              {"start_at", start},
                              {"end_at", end},
                              {"view_start_at", start},
                              {"view_end_at", end}}));
  }
  for (const CalendarEvent& event : calendarEvents(call)) events.push(event.toJson());
  events.push(seasonPassEvent(call));
  if (const Json holiday = holidayEvent(call)) events.push(holiday);
  call.reply("event", events);
}

const Json& floorRow(Call& call, int floor) {
  require(isLive(call), "event_closed");
  return call.row("event", "dungeon_floor_model", "floor", floor);
}

void grantFloor(Call& call, const Json& row, const std::string& prefix, int times) {
  const auto amount = static_cast<int64_t>(row[prefix + "reward_amount"].asDouble());
  call.grant(row[prefix + "reward_type"].text(), amount * times, row[prefix + "reward_id"].asInt());
}

void startBattle(Call& call) {
  const Json& row = floorRow(call, call.integer("floor"));
  Json& dungeon = call.state(Dungeon);
  require(listHas(dungeon, "floor", row["open_floor"].asInt()), "event_floor_locked");
  require(dungeon["dungeon_ticket"].asInt() > 0, "lack_resource");
  increase(dungeon, "battle_id", 1);
  dungeon.set("battle_floor", row["floor"]);
  call.send(Dungeon);
}

/// Only a win costs the ticket.
void endBattle(Call& call) {
  Json& dungeon = call.state(Dungeon);
  require(call.integer("battle_id") == dungeon["battle_id"].asInt(), "bad_request");
  const int floor = dungeon["battle_floor"].asInt(0);
  const Json& row = floorRow(call, floor);
  dungeon.erase("battle_floor");
  if (call.integer("level") < row["level"].asInt()) return;

  const bool isFirstWin = !listHas(dungeon, "floor", floor);
  if (isFirstWin) listAdd(dungeon, "floor", floor);
  call.pay("DungeonEventTicket", 1);
  grantFloor(call, row, "", 1);
  if (isFirstWin) grantFloor(call, row, "first_", 1);
}

void sweep(Call& call) {
  const int count = call.integer("count", 1);
  const Json& row = floorRow(call, call.integer("floor"));
  require(listHas(call.state(Dungeon), "floor", row["floor"].asInt()), "event_floor_locked");
  call.pay("DungeonEventTicket", count);
  grantFloor(call, row, "", count);
}

void buy(Call& call) {
  require(isLive(call) && call.integer("dungeon_event_id") == DungeonId, "event_closed");
  const int count = call.integer("count", 1);
  const Json& item = call.row("event", "dungeon_shop_model", "shop_id", call.integer("shop_id"));
  Json& purchase = *editRow(call.state(Purchases), "shop_id", item["shop_id"]);
  require(increase(purchase, "buy_count", count) <= item["max_buy_count"].asInt(), "lack_count");
  call.reply(Purchases, purchase);
  call.pay(item["cost_type"].text(), item["cost"].asLong() * count);
  call.grant(item["reward_type"].text(), item["reward_amount"].asLong() * count, item["reward_id"].asInt());
  call.send(Dungeon);
}

/// Goods of the running seasonal or short event; refused when none runs.
Goods keptFor(std::string type, std::string member, std::string target) {
  return {{target}, [=](Call& call, const Reward& change) {
            Json* progress = eventProgress(call, type);
            require(progress != nullptr, "event_closed");
            require(increase(*progress, member, change.amount) >= 0, "lack_resource");
            call.report(change, *progress);
          }};
}

void open(Call& call) {
  call.state(Dungeon) = Json::object({{"contents_id", DungeonId}, {"floor", "0"}, {"battle_id", 0}});
  for (const Json& item : call.table("event").at("dungeon_shop_model")) {
    call.state(Purchases).push(
        Json::object({{"contents_id", DungeonId}, {"shop_id", item["shop_id"]}, {"buy_count", 0}}));
  }
}

void refillTickets(Call& call) {
  call.state(Dungeon).set("dungeon_ticket", DailyTickets).set("ticket_refresh_at", call.dayStart() + SecondsPerDay);
}

void sendProgress(Call& call) {
  call.send(Dungeon);
  call.send(Purchases);
}

void sendMain(Call& call) { sendProgress(call); }

/// For a request that the client sends by itself, and to which there is nothing to say.
void nothingNew(Call&) {}

const Feature events({
    .open = open,
    .veteran = [](Call& call) { call.state(Dungeon).set("floor", "0 1 2").set("token1", 5000); },
    .newDay = refillTickets,
    .main = sendMain,
    .afterEach = [](Call& call) { call.reply("event_check", isLive(call) ? call.weekStart() : 1); },
    .routes = {{"event/event_list", listEvents},
               {"event/refresh", nothingNew},
               {"event/banner_list", nothingNew},
               {"event/check_event_start", sendProgress},
               {"event/dungeon_page", sendProgress},
               {"event/dungeon_battle_start", startBattle},
               {"event/dungeon_battle_end", endBattle},
               {"event/dungeon_sweep", sweep},
               {"event/dungeon_buy", buy}},
    .goods = {countedIn(Dungeon, "token1", "DungeonEventTokenA"), countedIn(Dungeon, "token2", "DungeonEventTokenB"),
              countedIn(Dungeon, "dungeon_ticket", "DungeonEventTicket"),
              countedIn(Dungeon, "mini_game_ticket", "DungeonEventMiniGameTicket"),
              keptFor("SeasonalEvent", "token", "SeasonalEventToken"),
              keptFor("SeasonalEvent", "mini_game_ticket", "SeasonalEventMiniGameTicket"),
              keptFor("ShortEvent", "token", "ShortEventToken"),
              keptFor("ShortEvent", "mini_game_ticket", "ShortEventMiniGameTicket")},
});

}  // namespace
}  // namespace sandbox
