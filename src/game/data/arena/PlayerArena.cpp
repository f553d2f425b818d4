/*
 * Fills an arena standing from JSON and answers questions about it with the help of the league and
 * constant tables in ArenaDataSet. The rows of the current and the next league are looked up once,
 * while filling, and later queries use the rows kept then.
 */
#include "game/data/arena/PlayerArena.h"

#include "game/data/Table.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/captain/CaptainView.h"
#include "game/data_set/ArenaDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

void PlayerArena::setdata(const Json& json) {
  BEAN_FILL(json, player_id, season_id, league_id, score, best_score, best_league, ticket_count, buy_ticket_count,
            refresh_at, ticket_update_at, target1, target2, target3, target_refresh_at, last_target, atk_win, atk_lose,
            cur_streak_win, name, level, ranking, percent);
  captainView = rowOf<CaptainView>(json["captain_view"]);
  CurrentLeagueModel = ArenaDataSet::GetArenaLeagueModel(league_id);
  // The next league is the one whose id is one higher. When the lookup gives null,
  // NextLeagueRequiredPoint returns -1.
  NextLeagueModel = ArenaDataSet::GetArenaLeagueModel(league_id + 1);
}

int PlayerArena::NextLeagueRequiredPoint() const {
  // The whole `||` is the condition of the `?`, so the row is read only when it exists and the
  // league is not a top one.
  return !NextLeagueModel || ArenaDataSet::isTopLeague(league_id) ? -1 : NextLeagueModel->required_point;
}

bool PlayerArena::IsMaxTicket() const { return ticket_count >= ArenaDataSet::GetArenaConstModel()->max_ticket; }

std::string PlayerArena::getRankingStr() const {
  constexpr std::array Podium{"ARENA.RANK_FIRST", "ARENA.RANK_SECOND", "ARENA.RANK_THIRD"};
  // Rank 1 takes Podium[0] and rank 3 takes Podium[2]; 0, negative ranks and 4 upwards get the
  // general text with the number in it.
  if (ranking >= 1 && ranking <= countOf(Podium)) return Locale::get(Podium[ranking - 1]);
  return Locale::getValue("ARENA.RANK_DEFAULT", ZUtil::commaNotation(ranking));
}
