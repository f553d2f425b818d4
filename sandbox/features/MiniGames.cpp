// The events' mini-games. The seasonal and the dungeon event carry one each of the dice board, the roulette, the oven
// and the star machine; the short event carries mining or trading. Every throw, spin and dig is drawn here; a play
// spends the event's mini-game tickets, moves the player's progress in the event and pays.

#include <algorithm>
#include <string>

#include "base/Containers.h"
#include "base/Random.h"
#include "base/Text.h"
#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Contents.h"
#include "sandbox/features/EventCalendar.h"
#include "sandbox/features/Pass.h"

namespace sandbox {
namespace {

constexpr auto DungeonProgress = "player_event_dungeon";
constexpr int MultiPlays = 10;
constexpr int MiningCells = 25;
constexpr int TotalWeight = 10000;  // the draw of a dig is out of this many
constexpr int PortalIdx = 4;        // the special row that is the way to the next floor

/// The event that a game belongs to: its progress document, its table row and how its goods are named.
struct GameEvent {
  Json* progress;
  const Json* row;
  std::string ticket;
  std::string progressName;
};

GameEvent growthEvent(Call& call, bool isSeasonal) {
  if (isSeasonal) {
    Json* progress = eventProgress(call, "SeasonalEvent");
    require(progress != nullptr, "event_closed");
    return {progress, &call.row("event", "seasonal_model", "id", (*progress)["contents_id"]),
            "SeasonalEventMiniGameTicket", "player_event_seasonal"};
  }
  require(isContentOpen(call, "EventDungeon"), "event_closed");
  Json* progress = &call.state(DungeonProgress);
  return {progress, &call.row("event", "dungeon_model", "id", (*progress)["contents_id"].asInt(1)),
          "DungeonEventMiniGameTicket", DungeonProgress};
}

/// The event of the request, which must run the game `type` with the content the client names.
GameEvent playedEvent(Call& call, std::string_view type) {
  GameEvent event = growthEvent(call, call.flag("is_seasonal"));
  require((*event.row)["mini_game_type"].text("") == type, "event_closed");
  require(call.integer("id") == (*event.row)["mini_game_content_id"].asInt(), "bad_request");
  return event;
}

int contentOf(const GameEvent& event) { return (*event.row)["mini_game_content_id"].asInt(); }

Json::Array rowsOf(Call& call, std::string_view table, int contentId) {
  Json::Array rows = rowsWhere(call.table("event").at(std::string(table)), "id", contentId);
  require(!rows.empty(), "bad_request");
  return rows;
}

void grantRow(Call& call, const Json& row) {
  call.grant(row["reward_type"].text(), row["reward_value"].asLong(), row["reward_id"].asInt(0));
}

/// Counts `plays` towards the game's missions and the event's score, then takes their tickets. The document is
/// changed before the tickets are taken, since the reply's cost carries it as it stands then.
void spendPlays(Call& call, const GameEvent& event, int plays) {
  increase(*event.progress, "mini_game_mission_count", plays);
  if (event.progressName == "player_event_seasonal") {
    const int score = call.table("event")["seasonal_score_model"]["minigame_score"].asInt(0) * plays;
    increase(*event.progress, "score", score);
    increase(*event.progress, "daily_score", score);
  }
  call.pay(event.ticket, plays);
  call.count(event.progressName == "player_event_seasonal" ? "SSEventMinigameCount" : "DGEventMinigameCount", plays);
  if (event.progressName == "player_event_seasonal") scoreEventPass(call, "SeasonalEvent", plays);
}

int ticketsOf(const GameEvent& event) { return (*event.progress)["mini_game_ticket"].asInt(0); }

// The dice board: the die moves the piece round the board, the space it lands on pays, and each lap pays the board's
// own reward.
void blueMarble(Call& call) {
  const GameEvent event = playedEvent(call, "BlueMarble");
  const int content = contentOf(event);
  const Json::Array spaces = rowsOf(call, "miniGame_bluemarble_model", content);
  const int count = countOf(spaces);
  const int eyes = call.random().range(1, 7);
  const int moved = (*event.progress)["mini_game_value"].asInt(0) % count + eyes;
  const bool lapped = moved >= count;
  const int place = moved % count;
  event.progress->set("mini_game_value", place);
  spendPlays(call, event, 1);
  grantRow(call, spaces[place]);
  if (lapped) grantRow(call, call.row("event", "miniGame_bluemarble_reward_model", "id", content));
  call.reply("dice_result_eyes", eyes);
}

// The roulette: eight sectors of even chances. Ten spins at once show the last sector and pay all ten.
void roulette(Call& call) {
  const GameEvent event = playedEvent(call, "Roulette");
  const Json::Array sectors = rowsOf(call, "miniGame_roulette_model", contentOf(event));
  const int spins = call.flag("use_multi") ? MultiPlays : 1;
  require(ticketsOf(event) >= spins, "lack_minigame_ticket");
  spendPlays(call, event, spins);
  int slotId = 0;
  for (int i = 0; i < spins; ++i) {
    const Json& sector = call.random().pick(sectors);
    grantRow(call, sector);
    slotId = sector["slot_id"].asInt();
  }
  call.reply("roulette_slot_id", slotId);
}

// The star machine: each draw pays one of its prizes, all equally likely.
void starMachine(Call& call) {
  const GameEvent event = playedEvent(call, "StarMachine");
  const Json::Array prizes = rowsOf(call, "miniGame_starmachine_model", contentOf(event));
  const int draws = call.flag("use_multi") ? MultiPlays : 1;
  require(ticketsOf(event) >= draws, "lack_minigame_ticket");
  spendPlays(call, event, draws);
  for (int i = 0; i < draws; ++i) grantRow(call, call.random().pick(prizes));
}

const Json& ovenRules(Call& call) { return call.table("event").at("miniGame_const_model"); }

// The oven: each ticket added pays one of its prizes and fills the oven by one; a full oven is baked for its grand
// prize and starts empty again. "is_max" adds as many tickets as the oven still takes and the player has.
void ovenStack(Call& call) {
  const GameEvent event = playedEvent(call, "Oven");
  const Json::Array prizes = rowsOf(call, "miniGame_oven_model", contentOf(event));
  const int most = ovenRules(call)["oven_max_count"].asInt();
  const int filled = (*event.progress)["mini_game_value"].asInt(0);
  require(filled < most, "invalid_access");
  require(ticketsOf(event) >= 1, "lack_minigame_ticket");
  const int added = call.flag("is_max") ? std::min(ticketsOf(event), most - filled) : 1;
  event.progress->set("mini_game_value", filled + added);
  spendPlays(call, event, added);
  for (int i = 0; i < added; ++i) grantRow(call, call.random().pick(prizes));
}

void ovenComplete(Call& call) {
  const GameEvent event = playedEvent(call, "Oven");
  require((*event.progress)["mini_game_value"].asInt(0) >= ovenRules(call)["oven_max_count"].asInt(), "invalid_access");
  event.progress->set("mini_game_value", 0);
  grantRow(call, call.row("event", "miniGame_oven_reward_model", "id", contentOf(event)));
  call.send(event.progressName);
}

/// The goal that the player's next claim of the game's missions needs: the set's goals in turn, then the last one
/// again and again, each time on top of the goals before.
void miniGameMissionClear(Call& call, bool isSeasonal) {
  const GameEvent event = growthEvent(call, isSeasonal);
  const Json::Array goals =
      rowsWhere(call.table("mission")["event_minigame_model"], "id", (*event.row)["mini_game_mission_id"]);
  require(!goals.empty(), "bad_request");
  const int count = countOf(goals);
  const int claimed = (*event.progress)["mini_game_reward_count"].asInt(0);
  const Json* goal = &goals.back();
  int64_t target = 0;
  if (claimed + 1 < count) {
    goal = &goals[static_cast<size_t>(claimed)];
    target = (*goal)["objective_value"].asLong();
  } else {
    const int64_t lastOnce = count >= 2 ? goals[static_cast<size_t>(count - 2)]["objective_value"].asLong() : 0;
    target = lastOnce + goals.back()["objective_value"].asLong() * (claimed - count + 2);
  }
  require((*event.progress)["mini_game_mission_count"].asLong(0) >= target, "mission_not_complete");
  increase(*event.progress, "mini_game_reward_count", 1);
  call.grant((*goal)["reward_type"].text(), static_cast<int64_t>((*goal)["reward_amount"].asDouble()),
             (*goal)["reward_id"].asInt(0));
  call.send(event.progressName);
}

// Mining: a floor of 25 cells. A dig draws one of the floor's special rewards by their weights out of 10000, each
// found at most once a floor, or else one of the normal rewards; the portal, the fourth special, pays nothing but opens
// the way on. Any find lets the player go up, and the last cell of a floor without one holds the portal.

struct Mining {
  Json* progress;
  int content;
};

Mining liveMining(Call& call) {
  Json* progress = eventProgress(call, "ShortEvent");
  require(progress != nullptr, "event_closed");
  const Json& row = call.row("event", "short_model", "id", (*progress)["contents_id"]);
  require(row["mini_game_type"].text("") == "Mining", "event_closed");
  if ((*progress)["floor"].asInt(0) < 1) progress->set("floor", 1);
  return {progress, row["mini_game_content_id"].asInt()};
}

std::string foundFlag(int idx) { return fmt::format("got_reward_{}", idx); }

bool hasFound(const Json& progress) {
  for (int idx = 1; idx <= PortalIdx; ++idx) {
    if (progress[foundFlag(idx)].asBool(false)) return true;
  }
  return false;
}

/// The row that a dig finds: a special one not yet found, by its weight, else a normal one by the normal weights.
Json drawDig(Call& call, const Mining& mining, bool isLastCell) {
  const Json& progress = *mining.progress;
  const int floor = progress["floor"].asInt();
  Json::Array specials;
  for (const Json& row : rowsWhere(call.table("event")["short_miniGame_reward_special_model"], "id", mining.content)) {
    if (row["floor"].asInt() == floor && !progress[foundFlag(row["idx"].asInt())].asBool(false))
      specials.push_back(row);
  }
  if (isLastCell && !hasFound(progress)) {
    for (const Json& row : specials) {
      if (row["idx"].asInt() == PortalIdx) return row;
    }
  }
  int roll = call.random().range(0, TotalWeight);
  for (const Json& row : specials) {
    roll -= row["weight"].asInt(0);
    if (roll < 0) return row;
  }
  const Json::Array normals =
      rowsWhere(call.table("event")["short_miniGame_reward_normal_model"], "id", mining.content);
  return normals.empty() ? Json() : drawRow(normals, "weight", call.random());
}

void dig(Call& call) {
  const Mining mining = liveMining(call);
  Json& progress = *mining.progress;
  const int cell = call.integer("obj_id", 1, MiningCells);
  require(!listHas(progress, "obj_opened", cell), "invalid_access");
  require(progress["mini_game_ticket"].asInt(0) >= 1, "lack_resource");
  const bool isLastCell = countOf(text::splitInts(progress["obj_opened"].text(""))) == MiningCells - 1;
  const Json found = drawDig(call, mining, isLastCell);
  listAdd(progress, "obj_opened", cell);
  if (found.has("floor")) progress.set(foundFlag(found["idx"].asInt()), true);
  call.pay("ShortEventMiniGameTicket", 1);
  if (found && found["reward_type"].text("None") != "None") grantRow(call, found);
  call.send("player_event_short");
}

// Going up pays the floor's reward and closes every cell. Past the top floor the top floor is dug again.
void nextFloor(Call& call) {
  const Mining mining = liveMining(call);
  Json& progress = *mining.progress;
  const int floor = progress["floor"].asInt();
  require(call.integer("floor") == floor, "invalid_access");
  require(hasFound(progress), "invalid_access");
  const Json floors = Json::array(rowsWhere(call.table("event")["short_floor_model"], "id", mining.content));
  const Json* row = findRow(floors, "floor", floor);
  require(row != nullptr, "bad_request");
  const Json reward = *row;
  const bool hasNext = findRow(floors, "floor", floor + 1) != nullptr;
  progress.set("floor", hasNext ? floor + 1 : floor).set("obj_opened", "");
  for (int idx = 1; idx <= PortalIdx; ++idx) progress.set(foundFlag(idx), false);
  grantRow(call, reward);
  call.send("player_event_short");
}

void veteran(Call& call) {
  if (Json* seasonal = eventProgress(call, "SeasonalEvent")) seasonal->set("mini_game_ticket", 30);
  if (Json* shortEvent = eventProgress(call, "ShortEvent")) shortEvent->set("mini_game_ticket", 30);
  call.state(DungeonProgress).set("mini_game_ticket", 30);
}

const Feature miniGames({
    .order = 1,  // after the event dungeon has made its document
    .veteran = veteran,
    .routes = {{"event/bluemarble", blueMarble},
               {"event/roulette", roulette},
               {"event/starmachine", starMachine},
               {"event/oven_stack", ovenStack},
               {"event/oven_complete", ovenComplete},
               {"event/seasonal_miniGame_mission_clear", [](Call& call) { miniGameMissionClear(call, true); }},
               {"event/dungeon_miniGame_mission_clear", [](Call& call) { miniGameMissionClear(call, false); }},
               {"event/short_mini_game", dig},
               {"event/short_mini_game_next_floor", nextFloor}},
});

}  // namespace
}  // namespace sandbox
