/*
 * Holds the shared workings of the content modes: stocks that grow by the clock, battle numbers,
 * seasons and the world map reply. No timer runs; a stock catches up whenever refilled is called,
 * and both spending and rewards go through it first. Static tiles register their handlers at
 * start-up, and showWorldmap runs them all within one request.
 */
#include "sandbox/features/Modes.h"

#include <algorithm>
#include <array>

namespace sandbox {
namespace {

// A static inside a function is built on first use, so tiles in other source files can register
// during static initialisation in whatever order the files come.
std::vector<Handler>& worldmapTiles() {
  static std::vector<Handler> tiles;
  return tiles;
}

/// Monday is 1.
int weekday(Call& call) { return static_cast<int>((call.dayStart() - call.weekStart()) / SecondsPerDay) + 1; }

void showWorldmap(Call& call) {
  constexpr std::array names{"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};
  call.reply("today", names.at(weekday(call) - 1));
  for (const auto& addMembers : worldmapTiles()) addMembers(call);
}

// The modes that have no battle in the sandbox yet. Rewards can already bring their goods.

constexpr Tickets shovels{"player_starry_coast", "coast_shovel",     "last_coast_shovel_at", "starry_coast", "const",
                          "max_coast_shovel",    "coast_shovel_tick"};

// The shovel count and its time are not set and read as 0, so the first refill measures growth
// from time 0, which fills the stock to its cap.
void open(Call& call) {
  call.state(shovels.document) =
      Json::object({{"coast_gun", call.table("starry_coast")["const"]["init_coast_gun"]}, {"clear_map_list", ""}});
}

const WorldmapTile coastTile([](Call& call) { shovels.refilled(call); });

const Feature worldmap({
    .open = open,
    .main = [](Call& call) { shovels.refilled(call); },
    .routes = {{"contents/worldmap_page", showWorldmap}},
    .goods = {shovels.goods("CoastShovel"), countedIn(shovels.document, "coast_gun", "CoastGun"),
              countedIn(shovels.document, "coast_coin", "CoastCoin")},
});

}  // namespace

Handler sending(std::vector<std::string> documents) {
  return [documents = std::move(documents)](Call& call) {
    for (const auto& name : documents) call.send(name);
  };
}

Goods countedIn(std::string document, std::string member, std::string target) {
  return {{std::move(target)}, [document, member](Call& call, const Reward& change) {
            Json& record = call.state(document);
            require(increase(record, member, change.amount) >= 0, "lack_resource");
            call.report(change, record);
          }};
}

Json& Tickets::refilled(Call& call) const {
  const Json rules = call.table(table)[constants];
  const int64_t period = rules[tick].asLong();
  Json& record = call.state(document);
  // A stock pushed above the cap has room 0: it keeps the surplus but does not grow.
  const int64_t room = std::max<int64_t>(0, rules[cap].asLong() - record[count].asLong(0));
  const int64_t since = record[grewAt].asLong(0);
  const int64_t grown = std::clamp<int64_t>((call.now() - since) / period, 0, room);
  increase(record, count, grown);
  // Part of a tick is kept: with a cap of 5, a stock of 2, a tick of 600 and 1500 seconds passed,
  // 2 are added and the time moves on by 1200, leaving 300 towards the next. A full stock takes
  // the present time, so waiting at the cap saves nothing up.
  record.set(grewAt, grown == room ? call.now() : since + grown * period);
  call.send(document);
  return record;
}

Json& Tickets::spend(Call& call) const {
  Json& record = refilled(call);
  takeTicket(record, count);
  return record;
}

Goods Tickets::goods(std::string target) const {
  const Goods counted = countedIn(document, count, std::move(target));
  // The refill comes first because it restarts the time of a full stock; otherwise time spent at
  // the cap would at once replace what is taken.
  return {counted.targets, [tickets = *this, counted](Call& call, const Reward& change) {
            tickets.refilled(call);
            counted.change(call, change);
          }};
}

void takeTicket(Json& record, std::string_view member) { require(increase(record, member, -1) >= 0, "lack_ticket"); }

int64_t beginBattle(Call& call, Json& record) {
  const int64_t id = increase(call.state("battles"), "count", 1);
  record.set("battle_id", id);
  return id;
}

void endBattle(Call& call, Json& record) {
  // The request's number is at least 1, so a record at 0, with no battle running, never matches.
  require(call.integer("battle_id", 1) == record["battle_id"].asInt(0), "invalid_state");
  record.set("battle_id", 0);
}

Json runningSeason(Call& call) {
  // Monday 5 January 2026, 12:00 UTC: the first season begins at that week's turn.
  constexpr int64_t firstStart = 1767571200 + SecondsPerDay / 2;
  constexpr int64_t length = SeasonWeeks * 7 * SecondsPerDay;
  const int64_t since = call.now() - firstStart;
  // Integer division rounds towards zero, so a time before the first start needs the shifted form:
  // one second early gives -1, not 0. Fifteen days after the start gives 1, hence id 2.
  const int64_t number = since >= 0 ? since / length : (since - length + 1) / length;
  const int64_t start = firstStart + number * length;
  return Json::object({{"id", std::max<int64_t>(1, number + 1)},
                       {"state", "running"},
                       {"start_at", start},
                       {"close_at", start + length},
                       {"end_at", start + length}});
}

WorldmapTile::WorldmapTile(Handler addMembers) { worldmapTiles().push_back(std::move(addMembers)); }

// An "enter_day" of "6 7" means Saturday and Sunday.
bool isBonusDay(Call& call, const Json& row) { return listHas(row, "enter_day", weekday(call)); }

}  // namespace sandbox
