/*
 * Runs the player's weekly season against a fixed population of rivals, who are known by an index
 * that rises with their score. The player's record is one document, which also holds the tickets,
 * the shift of the offers and the day's purchases. Most requests go through `sendStanding`, which
 * refills tickets, closes a season that has passed and resets the day's purchases before it ranks
 * the player. A battle spans two requests: `start` spends a ticket and notes the rival, and `end`
 * takes that note, moves the score, pays, and writes the history.
 */
#include "base/Containers.h"
#include "sandbox/features/Captain.h"
#include "sandbox/features/Modes.h"
#include "sandbox/features/Rivals.h"

namespace sandbox {
namespace {

constexpr Tickets tickets{"player_arena", "ticket_count", "ticket_update_at", "arena", "arena_const_model"};
constexpr auto History = "arena_battle_history_attack";
constexpr int TargetCount = 3;
constexpr int HistoryLength = 10;
constexpr int64_t RefreshCoolDown = 600;
constexpr auto SeasonResult = "arena_season_result";

/// Seasons are the weeks of the calendar: each closes as Monday's game day begins, when the next opens.
Json weekSeason(Call& call) {
  const int64_t end = call.weekStart() + 7 * SecondsPerDay;
  // The number of whole weeks since the Unix epoch, so it grows by one each season: a week that
  // starts at 950400 has the id 950400 / 604800 = 1. Weeks of the present are far above 0, which
  // leaves 0 to mark an account that has not seen a season yet.
  return Json::object({{"id", call.weekStart() / (7 * SecondsPerDay)},
                       {"state", "running"},
                       {"start_at", call.weekStart()},
                       {"close_at", end},
                       {"end_at", end}});
}

// The league follows from the score, so the two are set together, here, for the player and rivals
// alike. A score set alone would leave the row in its old league.
void setScore(Call& call, Json& record, int score) {
  record.set("score", score).set("league_id", arenaLeagueOf(call, score)["id"]);
}

/// Everything about one rival: his card with his score and place, and the crew that he defends with.
struct Opponent {
  Json arena;
  RivalCrew crew;

  // `arenaRank` places the rival on a board of everyone, so each opponent made costs a whole
  // ranking.
  Opponent(Call& call, int rival) : arena(rivalCard(call, rival)), crew(rivalCrew(call, rival, RivalCrewKind::Arena)) {
    setScore(call, arena.set("ranking", arenaRank(call, arena["player_id"].asInt())), rivalArenaScore(call, rival));
  }
};

/// Refreshes take turns over this many sets of rivals near the player's score, none sharing a rival.
constexpr int OfferSets = 3;

/// The rivals on offer are the three around the player's score; each refresh offers the next set of three, so that
/// no rival of the set before comes back, even at either end of the boards.
int firstOffered(const Call& call, const Json& record) {
  int around = -1;  // the strongest rival who does not outscore the player
  while (around + 1 < PopulationCount && rivalArenaScore(call, around + 1) <= record["score"].asInt()) ++around;
  // The start of a window of nine rivals that is kept within the population, which must hold at
  // least nine for these bounds to be in order.
  const int lowest = std::clamp(around - TargetCount, 0, PopulationCount - OfferSets * TargetCount);
  const int first = std::clamp((around - lowest) / TargetCount, 0, OfferSets - 1);
  // Among 100 rivals with `around` at 50, the window starts at 47 and the player's own set is the
  // second, 50 to 52. The next refresh offers 53 to 55, the one after 47 to 49, and a third
  // returns to the first set.
  return lowest + (first + record["offer_shift"].asInt(0)) % OfferSets * TargetCount;
}

/// The best three of the season: the top rivals.
Json seasonHistory(Call& call, int64_t seasonId) {
  Json rows = Json::array();
  for (int place = 1; place <= 3; ++place) {
    // The strongest rival has the last index, so place 1 is the last of the population.
    const int rival = PopulationCount - place;
    Json row = rivalCard(call, rival);
    row.set("season_id", seasonId).set("rank", place).set("tag", 0);
    row.set("guild_name", place == 2 ? "" : rivalGuildName(rival));
    setScore(call, row, rivalArenaScore(call, rival));
    rows.push(row);
  }
  return rows;
}

/// The first request of a new season pays the one before by the league reached, and starts the player a league
/// lower. What the page shows of it waits in its own document until the page has been sent.
void closeSeason(Call& call, Json& record) {
  const Json season = weekSeason(call);
  const int64_t before = record["season_id"].asLong(0);
  if (before == season["id"].asLong()) return;
  // Set before anything is paid, so the next request finds the season closed and does not pay
  // again. A player who was away for several weeks is paid once, for the season last played.
  record.set("season_id", season["id"]);
  if (before == 0) return;  // a new account starts in the running season

  const Json& league = arenaLeagueOf(call, record["score"].asInt());
  // Taken before the score is lowered below, as the page shows the score and league that the old
  // season ended with.
  call.state(SeasonResult) = Json::object(
      {{"prev_season_snapshot", Json::object({{"league_id", record["league_id"]}, {"score", record["score"]}})},
       {"season_history", seasonHistory(call, before)}});
  call.grant("Cash", league["season_dia_reward"].asInt());
  call.grant("HonorCoin", league["season_coin_reward"].asInt());
  setScore(call, record, std::stoi(league["next_season_point"].text()));
  record.set("cur_streak_win", 0);
}

void sendStanding(Call& call) {
  Json& record = tickets.refilled(call);
  closeSeason(call, record);
  // The purchases belong to one game day, and the first standing of another day starts them from
  // 0.
  if (record["buy_day"].asLong(0) != call.dayStart()) record.set("buy_day", call.dayStart()).set("buy_ticket_count", 0);
  const Json card = playerCard(call);
  // The card's members are copied into the record, from which the league's board and the battle
  // history read `player_id`.
  for (const auto& [member, value] : card.members()) record.set(member, value);
  const auto score = [&](Json& row, int rival) { setScore(call, row, rivalArenaScore(call, rival)); };
  Json ranking;
  record.set("ranking", sendRanking(call, "arena", "score", record, score, &ranking, PopulationCount));
  // The league's board places its players among themselves.
  Json league = Json::array();
  // The board is in order of place, so counting the rows of the league so far gives each its place
  // within it. A player who is 40th of all, with two of his league above him, becomes 3rd, and
  // that replaces the place in the record.
  for (const Json& row : ranking.elements()) {
    if (row["league_id"].asInt() == record["league_id"].asInt())
      league.push(Json(row).set("rank", countOf(league.elements()) + 1));
  }
  // The page names the player's place beside his league's name: his place among its players.
  if (const Json* own = findRow(league, "player_id", record["player_id"].asInt()))
    record.set("ranking", (*own)["rank"]);
  call.reply("rank_arena_league", league);
  call.reply("arena_season", weekSeason(call));
}

void sendTargets(Call& call) {
  // Must come first: closing a season changes the score, and the score decides which rivals are
  // offered.
  sendStanding(call);
  Json& record = call.state(tickets.document);
  for (int slot = 1; slot <= TargetCount; ++slot) {
    const Opponent opponent(call, firstOffered(call, record) + slot - 1);
    record.set(fmt::format("target{}", slot), opponent.arena["player_id"]);
    call.reply(fmt::format("target_arena{}", slot), opponent.arena);
    call.reply(fmt::format("target_party{}", slot), opponent.crew.view);
    call.reply(fmt::format("target_captain{}", slot), opponent.crew.captain);
    call.reply(fmt::format("target_hero{}", slot), opponent.crew.heroes);
  }
}

void showPage(Call& call) {
  sendTargets(call);
  for (const auto name : {History, "player_resource", "player_cash"}) call.send(name);
  // Read after `sendTargets`, which may have closed the season in this very request. Cleared once
  // sent, so the result is shown a single time.
  Json& result = call.state(SeasonResult);
  if (!result.isObject()) return;
  for (const auto& [member, value] : result.members()) call.reply(member, value);
  result = nullptr;
}

void refreshTargets(Call& call) {
  Json& record = tickets.refilled(call);
  require(call.now() >= record["target_refresh_at"].asLong(0), "refresh_cool_time");
  // Never set back, since `firstOffered` takes it modulo the number of sets: a shift of 4 offers
  // what a shift of 1 does.
  increase(record, "offer_shift", 1);
  record.set("target_refresh_at", call.now() + RefreshCoolDown);
  sendTargets(call);
}

/// Tickets are sold at `ticket_cost` diamonds each, up to `max_buy_ticket_count` a day.
void buyTickets(Call& call) {
  const Json rules = call.table("arena")[tickets.constants];
  // Brings the count of the day's purchases up to date before it is checked, or yesterday's would
  // still use up today's limit.
  sendStanding(call);
  Json& record = call.state(tickets.document);
  const int count = call.integer("buy_count", 1, rules["max_ticket"].asInt());
  // With a limit of 10 and 8 bought today, 2 more pass and 3 are refused.
  require(record["buy_ticket_count"].asInt(0) + count <= rules["max_buy_ticket_count"].asInt(), "lack_count");
  call.pay("Cash", int64_t{count} * rules["ticket_cost"].asInt());
  increase(record, "buy_ticket_count", count);
  call.grant("ArenaTicket", count);
}

void start(Call& call) {
  Json& record = tickets.spend(call);
  const int first = FirstRivalId + firstOffered(call, record);
  // Only the three rivals on offer are accepted. The request names a player's id, while the battle
  // keeps the index that the functions of the rivals take.
  const int rival = call.integer("target_id", first, first + TargetCount - 1) - FirstRivalId;
  // What `end` needs to settle the battle. Starting again before that replaces it, and the ticket
  // of the earlier battle stays spent.
  call.state("arena_battle") = Json::object({{"rival", rival}, {"start_at", call.now()}});

  const Opponent opponent(call, rival);
  call.reply("target_arena", opponent.arena);
  call.reply("target_captain", opponent.crew.captain);
  call.reply("target_captain_preset", makePreset(FirstRivalId + rival));
  call.reply("target_party", opponent.crew.party);
  call.reply("target_hero", opponent.crew.heroes);
}

void writeHistory(Call& call, const Json& battle, int scoreBefore) {
  const Json& record = call.state(tickets.document);
  const Opponent opponent(call, battle["rival"].asInt());
  // `end` has already counted this battle, so the number of attacks won and lost serves as an id
  // that grows by one with each entry.
  const Json entry = Json::object({{"id", record["atk_win"].asInt(0) + record["atk_lose"].asInt(0)},
                                   {"season_id", 1},
                                   {"player_id", record["player_id"]},
                                   {"player_league_id", record["league_id"]},
                                   {"is_attacker", true},
                                   {"opponent_id", opponent.arena["player_id"]},
                                   {"opponent_name", opponent.arena["name"]},
                                   {"opponent_league_id", opponent.arena["league_id"]},
                                   {"opponent_score", opponent.arena["score"]},
                                   {"is_win", call.flag("is_win")},
                                   {"pre_battle_score", scoreBefore},
                                   {"score_change", record["score"].asInt() - scoreBefore},
                                   {"after_battle_score", record["score"]},
                                   {"battle_start_at", battle["start_at"]},
                                   {"battle_end_at", call.now()},
                                   {"player_party", viewOf(ownParty(call, "Arena"), call.state("hero"))},
                                   {"opponent_party", opponent.crew.view}});
  auto& history = call.state(History).editElements();
  // Newest first. One entry is added at a time, so dropping the last one is enough to keep the
  // length.
  history.insert(history.begin(), entry);
  if (history.size() > HistoryLength) history.pop_back();
  call.reply("arena_battle_history", entry);
}

void end(Call& call) {
  // Taken and cleared in one step, so each start can be settled once; an end without a start is
  // refused.
  const Json battle = std::exchange(call.state("arena_battle"), nullptr);
  require(battle.isObject(), "invalid_state");
  const bool isWin = call.flag("is_win");
  const Json rules = call.table("arena")[tickets.constants];
  Json& record = call.state(tickets.document);
  const int before = record["score"].asInt();
  // The league before the battle, so it has to be sent before the score moves.
  call.reply("checked_league", record["league_id"]);

  const int after =
      std::max(0, before + (isWin ? rules["attack_victory_point"].asInt() : -rules["attack_defeat_point"].asInt()));
  setScore(call, record, after);
  // After `setScore`, so the best league is the one that the new score belongs to.
  if (after > record["best_score"].asInt(0)) record.set("best_score", after).set("best_league", record["league_id"]);
  increase(record, isWin ? "atk_win" : "atk_lose", 1);
  record.set("cur_streak_win", isWin ? record["cur_streak_win"].asInt(0) + 1 : 0);

  // Paid by the league that the player stands in after the battle, which a win may just have
  // raised.
  call.grant("HonorCoin", arenaLeagueOf(call, after)[isWin ? "win_coin_reward" : "lose_coin_reward"].asInt());
  call.count("ArenaBattle");
  call.count(isWin ? "ArenaWin" : "ArenaLose");
  sendTargets(call);
  writeHistory(call, battle, before);
}

const WorldmapTile tile(sendStanding);

const Feature arena({
    .open = [](Call& call) { setScore(call, call.state(tickets.document).set("season_id", 0), 0); },
    .main = sendStanding,
    .routes = {{"arena/info", sendStanding},
               {"ranking/ranking_arena", sendStanding},
               {"arena/page", showPage},
               {"arena/refresh_target", refreshTargets},
               {"arena/buy_ticket", buyTickets},
               {"arena/arena_start", start},
               {"arena/arena_end", end}},
    .goods = {tickets.goods("ArenaTicket")},
});

}  // namespace

// The place among the player and all rivals, for either's id, and not within a league as in the
// player's record. The player's row is built with the current score, or 0 before there is one.
int arenaRank(Call& call, int playerId) {
  const Json own = playerCard(call).set("score", call.state(tickets.document)["score"].asInt(0));
  const auto score = [&](Json& row, int rival) { setScore(call, row, rivalArenaScore(call, rival)); };
  return placeOn(rankedBoard(call, "score", own, score, PopulationCount), playerId);
}

}  // namespace sandbox
