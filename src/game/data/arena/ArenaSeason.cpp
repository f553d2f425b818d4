/*
 * Fills the arena's constants, leagues, season results and battle records from JSON. Season
 * results are joined to the league table while they are being built, so `ArenaDataSet` must have
 * its leagues before any of them is made.
 */
#include "game/data/arena/ArenaSeason.h"

#include "game/data/captain/CaptainView.h"
#include "game/data/party/PartyView.h"
#include "game/data_set/ArenaDataSet.h"

void ArenaConstModel::setdata(const Json& json) {
  BEAN_FILL(json, ticket_tick, max_ticket, max_buy_ticket_count, ticket_cost, max_wargame_earn_coin,
            attack_victory_point, attack_defeat_point, max_attack_victory_streak, start_top_league);
}

void ArenaLeagueModel::setdata(const Json& json) {
  BEAN_FILL(json, id, league_name, locale_key, icon, league, type, max_rank, min_rank, required_point,
            next_season_point, win_coin_reward, lose_coin_reward, season_dia_reward, season_coin_reward);
}

void PlayerArenaSnapshot::setdata(const Json& json) { BEAN_FILL(json, league_id, score); }

void ArenaSeasonHistory::setdata(const Json& json) {
  BEAN_FILL(json, player_id, season_id, name, guild_name, level, tag, rank, league_id, score);
  captainView = makeBean<CaptainView>(json["captain_view"]);
  // Looked up with the `league_id` filled above, so it cannot move ahead of `BEAN_FILL`.
  leagueModel = ArenaDataSet::GetArenaLeagueModel(league_id);
}

ArenaPrevSeasonData::ArenaPrevSeasonData(Ref<PlayerArenaSnapshot> snapshot, RefList<ArenaSeasonHistory> history)
    : prevSnapshot(std::move(snapshot)), seasonHistoryList(std::move(history)) {
  // Reads the member, since the `snapshot` parameter has already been moved from. The snapshot
  // must not be null and its league needs a row, as both are dereferenced.
  const auto league = ArenaDataSet::GetArenaLeagueModel(prevSnapshot->league_id);
  // Copied once, so a league reward of 500 stays 500 here even if the table is loaded again.
  prevSeasonCash = league->season_dia_reward;
  prevSeasonHonorCoin = league->season_coin_reward;
}

void ArenaBattleHistory::setdata(const Json& json) {
  BEAN_FILL(json, id, season_id, player_id, player_league_id, is_attacker, opponent_id, opponent_name,
            opponent_league_id, opponent_score, is_win, pre_battle_score, score_change, after_battle_score,
            battle_start_at, battle_end_at);
  // Both parties are nested objects inside the record, so they are built apart from the plain
  // columns.
  playerParty = makeBean<PartyView>(json["player_party"]);
  opponentParty = makeBean<PartyView>(json["opponent_party"]);
}
