/*
 * Runs a mode of numbered floors on one record, player_soul_dungeon, which holds the highest floor
 * won, the floors already played, the tickets and the refreshes. A battle goes through start and
 * then win or lose, and battle_floor_id in the record carries the floor from one request to the
 * next. A floor listed in play_floor is shut to start and sweep until a new draw of ghosts empties
 * that list.
 */
#include "sandbox/features/Modes.h"

namespace sandbox {
namespace {

constexpr auto Dungeon = "player_soul_dungeon";

void drawGhosts(Call& call);

void renew(Call& call) {
  const Json& table = call.table("soul_dungeon");
  drawGhosts(call);
  Json& dungeon = call.state(Dungeon);
  // A larger stock is kept: with a max_ticket_count of 3, a player holding 5 stays at 5 and one
  // holding 1 goes up to 3.
  dungeon.set("ticket_count", std::max(dungeon["ticket_count"].asInt(0), table["const"]["max_ticket_count"].asInt()));
  // Unlike the tickets, unused refreshes do not carry over; the count is overwritten.
  dungeon.set("refresh_count", table["const"]["max_refresh_count"]).set("refresh_at", call.dayStart() + SecondsPerDay);
}

/// New ghosts on every floor, and every floor to be played again; the day's tickets stay as they are.
void drawGhosts(Call& call) {
  const Json& table = call.table("soul_dungeon");
  std::vector<int> ghosts;
  for (int i = 0; i < table["model"].size(); ++i) {
    // The draws are independent, so one hero may stand on several floors.
    ghosts.push_back(call.random().pick(call.table("hero").at("hero_model").elements())["id"].asInt());
  }
  call.state(Dungeon).set("current_hero", fmt::to_string(fmt::join(ghosts, " "))).set("play_floor", "");
}

void refresh(Call& call) {
  Json& dungeon = call.state(Dungeon);
  // increase gives the count after the change, so a count of 0 turns to -1 and is refused.
  require(increase(dungeon, "refresh_count", -1) >= 0, "lack_refresh_count");
  drawGhosts(call);
  call.send(Dungeon);
}

void refreshCube(Call& call) {
  call.pay("Cube", call.table("soul_dungeon")["const"]["refresh_cost"].asInt());
  drawGhosts(call);
  call.send(Dungeon);
}

/// What the floor's ghost info promises: its soul coins and orbs.
void payFloor(Call& call, const Json& row) {
  call.grant("SoulCoin", row["reward"].asInt());
  call.grant("EquipmentOrb", row["equipment_orb"].asInt());
}

/// A floor cleared before pays as a win, at once, for a ticket.
void sweep(Call& call) {
  const int floor = call.row("soul_dungeon", "model", "id", call.integer("floor_id"))["id"].asInt();
  Json& dungeon = call.state(Dungeon);
  // With a best floor of 7, floor 7 can be swept and floor 8 cannot; start reaches one floor
  // further, to 8.
  require(floor <= dungeon["max_floor_id"].asInt(), "floor_locked");
  require(!listHas(dungeon, "play_floor", floor), "invalid_state");
  listAdd(dungeon, "play_floor", floor);
  call.pay("SoulTicket", 1);
  const Json& row = call.row("soul_dungeon", "model", "id", floor);
  payFloor(call, row);
  call.count("SoulDungeonWin");
  call.send(Dungeon);
}

void start(Call& call) {
  const int floor = call.row("soul_dungeon", "model", "id", call.integer("floor_id"))["id"].asInt();
  Json& dungeon = call.state(Dungeon);
  require(floor <= dungeon["max_floor_id"].asInt() + 1, "floor_locked");
  require(!listHas(dungeon, "play_floor", floor), "invalid_state");
  require(dungeon["ticket_count"].asInt() > 0, "lack_ticket");
  beginBattle(call, dungeon.set("battle_floor_id", floor));
  call.count("SoulDungeonBattle");
  call.send(Dungeon);
}

/// Only a win costs the ticket, whose entry also brings the client the new record.
void win(Call& call) {
  Json& dungeon = call.state(Dungeon);
  endBattle(call, dungeon);
  const int floor = dungeon["battle_floor_id"].asInt();
  // After a refresh a lower floor can be won again: floor 3 against a best of 7 must leave 7.
  dungeon.set("max_floor_id", std::max(floor, dungeon["max_floor_id"].asInt()));
  listAdd(dungeon, "play_floor", floor);
  call.pay("SoulTicket", 1);

  const Json& row = call.row("soul_dungeon", "model", "id", floor);
  payFloor(call, row);
  call.count("SoulDungeonWin");
  call.reach("SoulDungeonBest", floor);
}

void lose(Call& call) {
  endBattle(call, call.state(Dungeon));
  call.send(Dungeon);
}

const WorldmapTile tile(sending({Dungeon}));

const Feature soulDungeon({
    .open = [](Call& call) { call.state(Dungeon).set("max_floor_id", 0); },
    .newDay = renew,
    .routes = {{"soul_dungeon/page", sending({Dungeon})},
               {"soul_dungeon/start", start},
               {"soul_dungeon/win", win},
               {"soul_dungeon/lose", lose},
               {"soul_dungeon/refresh", refresh},
               {"soul_dungeon/refresh_cube", refreshCube},
               {"soul_dungeon/sweep", sweep}},
    .goods = {countedIn(Dungeon, "ticket_count", "SoulTicket")},
});

}  // namespace
}  // namespace sandbox
