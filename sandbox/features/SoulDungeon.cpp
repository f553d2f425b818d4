#include "base/Text.h"
#include "sandbox/features/Modes.h"

namespace sandbox {
namespace {

constexpr auto Dungeon = "player_soul_dungeon";

void renew(Call& call) {
  const Json& table = call.table("soul_dungeon");
  std::vector<int> ghosts;
  for (int i = 0; i < table["model"].size(); ++i) {
    ghosts.push_back(call.random().pick(call.table("hero").at("hero_model").elements())["id"].asInt());
  }
  Json& dungeon = call.state(Dungeon);
  dungeon.set("current_hero", fmt::to_string(fmt::join(ghosts, " "))).set("play_floor", "");
  dungeon.set("ticket_count", std::max(dungeon["ticket_count"].asInt(0), table["const"]["max_ticket_count"].asInt()));
  dungeon.set("refresh_count", table["const"]["max_refresh_count"]).set("refresh_at", call.dayStart() + SecondsPerDay);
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
  dungeon.set("max_floor_id", std::max(floor, dungeon["max_floor_id"].asInt()));
  listAdd(dungeon, "play_floor", floor);
  call.pay("SoulTicket", 1);

  const Json& row = call.row("soul_dungeon", "model", "id", floor);
  call.grant("HeroSoul", row["reward"].asInt(), text::splitInts(dungeon["current_hero"].text()).at(floor - 1));
  call.grant("EquipmentOrb", row["equipment_orb"].asInt());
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
               {"soul_dungeon/lose", lose}},
    .goods = {countedIn(Dungeon, "ticket_count", "SoulTicket")},
});

}  // namespace
}  // namespace sandbox
