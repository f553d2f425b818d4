#include <array>

#include "sandbox/features/Heroes.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Rivals.h"

namespace sandbox {
namespace {

constexpr Tickets tickets{"player_fly_island", "ticket_count", "refresh_at", "fly_island", "fly_island_const_model"};
constexpr std::array elements{"Fire", "Water", "Earth", "Wind"};
/// Each island's party as it was at its last win, which the sweep's bonus follows.
constexpr auto SavedParties = "player_fly_island_party";

std::string stageKey(int island) { return fmt::format("stage_{}", island); }
std::string partyType(int island) { return fmt::format("FlyIsland{}", elements.at(island - 1)); }

Json floorRow(Call& call, int island, int floor) {
  const Json floors = Json::array(rowsWhere(call.table("fly_island")["fly_island_floor_model"], "id", island));
  const Json* row = findRow(floors, "floor", floor);
  require(row, "bad_request");
  return *row;
}

void showPage(Call& call) {
  tickets.refilled(call);
  Json& saved = call.state(SavedParties);
  if (!saved.isArray()) saved = Json::array();
  call.reply(SavedParties, saved);
}

/// The party's bonus in whole percent, as the page shows it: the island's share for each of its heroes of the
/// island's element, counted in single precision.
int partyBonus(Call& call, const Json& island, const Json& party) {
  if (!party) return 0;
  int matching = 0;
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const int heroId = party[fmt::format("hero_{}", slot)].asInt(0);
    if (heroId != 0 && heroModel(call, heroId)["attribute"] == island["bonus_type"]) ++matching;
  }
  const auto share =
      static_cast<float>(call.table("fly_island")["fly_island_const_model"]["attribute_bonus"].asDouble());
  return static_cast<int>(share * static_cast<float>(matching) * 100);
}

/// The floor's material for `times` clears, doubled on the island's days and raised by the party's bonus.
void grantFloor(Call& call, const Json& floor, int times, const Json& party) {
  const Json& island = call.row("fly_island", "fly_island_model", "id", floor["id"].asInt());
  const int64_t plain = int64_t{times} * floor["reward_value"].asInt() * (isBonusDay(call, island) ? 2 : 1);
  call.grant(island["reward_type"].text(), plain * (100 + partyBonus(call, island, party)) / 100);
}

/// Keeps the party that has just won on the island, with the floor it won, and returns it.
Json saveParty(Call& call, int island, int floor) {
  const std::string type = partyType(island);
  const Json party = ownParty(call, type);
  Json saved = Json::object({{"party_type", type}, {"floor", floor}});
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const auto key = fmt::format("hero_{}", slot);
    saved.set(key, party ? party[key].asInt(0) : 0);
  }
  Json& parties = call.state(SavedParties);
  if (!parties.isArray()) parties = Json::array();
  rowFor(parties, "party_type", type) = saved;
  call.reply(SavedParties, saved);
  return saved;
}

void start(Call& call) {
  const Json floor = floorRow(call, call.integer("fly_island_id"), call.integer("floor"));
  Json& record = tickets.refilled(call);
  require(floor["floor"].asInt() <= record[stageKey(floor["id"].asInt())].asInt() + 1, "floor_locked");
  require(record[tickets.count].asInt() > 0, "lack_ticket");
  call.state("fly_island_battle") = floor;
  call.reply("battle_id", beginBattle(call, record));
  call.count("FlyIslandBattle");
}

/// Only a win costs the ticket, whose entry also brings the client the new record. The party that won gives its bonus.
void win(Call& call) {
  Json& record = call.state(tickets.document);
  endBattle(call, record);
  const Json& floor = call.state("fly_island_battle");
  const int island = floor["id"].asInt();
  const int best = std::max(record[stageKey(island)].asInt(), floor["floor"].asInt());
  record.set(stageKey(island), best);
  const Json party = saveParty(call, island, floor["floor"].asInt());
  call.pay("FlyTicket", 1);
  grantFloor(call, floor, 1, party);
  call.count("FlyIslandWin");
  call.reach("FlyIslandBest", best);
  call.reach(fmt::format("FlyIsland{}Best", elements.at(island - 1)), best);
}

/// A cleared floor pays its reward once for each ticket, at once, with the bonus of the island's party at its last win.
void sweep(Call& call) {
  const int island = call.integer("fly_island_id");
  const Json floor = floorRow(call, island, call.integer("stage"));
  Json& record = tickets.refilled(call);
  require(floor["floor"].asInt() <= record[stageKey(island)].asInt(), "floor_locked");
  const int count = call.integer("count", 1, record[tickets.count].asInt(0) > 0 ? record[tickets.count].asInt() : 1);
  call.pay("FlyTicket", count);
  const Json* saved = findRow(call.state(SavedParties), "party_type", partyType(island));
  grantFloor(call, floor, count, saved ? *saved : Json());
  call.count("FlyIslandWin", count);
}

/// Cash for tickets, a limited number a day.
void buyTicket(Call& call) {
  const Json rules = call.table("fly_island")["fly_island_const_model"];
  Json& record = tickets.refilled(call);
  const int bought = record["buy_ticket_count"].asInt(0);
  const int count = call.integer("buy_count", 1, std::max(1, rules["max_buy_ticket_count"].asInt() - bought));
  require(bought + count <= rules["max_buy_ticket_count"].asInt(), "lack_buy_count");
  call.pay("Cash", int64_t{count} * rules["ticket_cost"].asInt());
  record.set("buy_ticket_count", bought + count).set("buy_ticket_refresh_at", call.dayStart() + SecondsPerDay);
  call.grant("FlyTicket", count);
}

void setStages(Call& call, int floor) {
  for (int island = 1; island <= std::ssize(elements); ++island)
    call.state(tickets.document).set(stageKey(island), floor);
}

const WorldmapTile tile(showPage);

const Feature islands({
    .open = [](Call& call) { setStages(call, 0); },
    .veteran = [](Call& call) { setStages(call, 3); },
    .newDay = [](Call& call) { call.state(tickets.document).set("buy_ticket_count", 0); },
    .main = [](Call& call) { tickets.refilled(call); },
    .routes = {{"fly_island/page", showPage},
               {"fly_island/start", start},
               {"fly_island/win", win},
               {"fly_island/lose", [](Call& call) { endBattle(call, tickets.refilled(call)); }},
               {"fly_island/sweep", sweep},
               {"fly_island/buy_ticket", buyTicket}},
    .goods = {tickets.goods("FlyTicket")},
});

}  // namespace
}  // namespace sandbox
