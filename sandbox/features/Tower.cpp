#include "sandbox/features/Modes.h"
#include "sandbox/features/Rivals.h"

namespace sandbox {
namespace {

constexpr Tickets tickets{"player_tower", "ticket_count", "ticket_update_at", "tower", "tower_const_model"};

/// The climb goes on from season to season; the record names the season it is in.
void sendStanding(Call& call) {
  Json season = runningSeason(call).set("tower_id", 1);
  tickets.refilled(call).set("season_id", season["id"]);
  call.reply("tower_season", season);
}

/// How far the player has climbed, as the board shows him.
Json ownFloorCard(Call& call) { return playerCard(call).set("stage", call.state(tickets.document)["best_floor"]); }

void rivalFloors(Json& card, int rival) { card.set("stage", 3 + 7 * rival); }

/// The season and its board, for the page and for the rankings.
void sendBoard(Call& call) {
  sendStanding(call);
  sendRanking(call, "tower", "stage", ownFloorCard(call), rivalFloors);
}

void showPage(Call& call) {
  sendBoard(call);
  call.reply("first_tower_page", false);
  call.reply("before_tower", 0);
}

void start(Call& call) {
  Json& tower = tickets.spend(call);
  require(findRow(call.table("tower")["tower_model"], "id", tower["floor"]), "invalid_state");
  call.reply("battle_id", beginBattle(call, tower));
  call.count("TowerBattle");
}

/// A boss keeps its wounds until it falls.
void end(Call& call) {
  Json& tower = tickets.refilled(call);
  endBattle(call, tower);
  const int floor = tower["floor"].asInt();
  const Json& row = call.row("tower", "tower_model", "id", floor);
  if (!call.flag("is_win")) {
    const double fullHealth = call.row("tower", "tower_boss_model", "id", row["boss_id"])["max_hp"].asDouble();
    tower.set("remain_progress", std::clamp(call.number("remain_hp") / fullHealth, 0.001, 1.0));
    increase(tower, "try_count", 1);
    return;
  }
  tower.set("floor", floor + 1).set("best_floor", floor).set("floor_move_at", call.now());
  tower.set("remain_progress", 1).set("try_count", 0);
  call.reach("TowerBest", floor);
  call.grant(row["reward_type"].text(), static_cast<int64_t>(row["reward_value"].asDouble()));
}

void open(Call& call) {
  call.state(tickets.document) =
      Json::object({{"season_id", 1}, {"floor", 1}, {"best_floor", 0}, {"remain_progress", 1}});
}

const WorldmapTile tile(sendStanding);

const Feature tower({
    .open = open,
    .routes = {{"tower/page", showPage},
               {"ranking/ranking_tower", sendBoard},
               {"tower/tower_start", start},
               {"tower/tower_end", end}},
    .goods = {tickets.goods("TowerTicket")},
});

}  // namespace

int towerRank(Call& call, int playerId) {
  return placeOn(rankedBoard(call, "stage", ownFloorCard(call), rivalFloors), playerId);
}

}  // namespace sandbox
