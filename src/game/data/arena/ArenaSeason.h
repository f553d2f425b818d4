/*
 * Declares the arena's rules and leagues, and the records of past seasons and battles. League rows
 * are the hub: snapshots, season lists and battles refer to them by id, and the rewards of the
 * previous season are taken from them.
 */
#pragma once

#include "game/data/Bean.h"
#include "game/data/modes/Season.h"

// Declared by name, as the records below hold just references to them. Code that reaches into a
// view must include its header.
struct CaptainView;
struct PartyView;

// Adds nothing to `Season` but a type of its own.
struct ArenaSeason : Season {};

struct ArenaConstModel : Bean {
  int ticket_tick = 0;
  int max_ticket = 0;
  int max_buy_ticket_count = 0;
  int ticket_cost = 0;
  int max_wargame_earn_coin = 0;
  int attack_victory_point = 0;
  int attack_defeat_point = 0;
  int max_attack_victory_streak = 0;
  // Starts at 6 where its neighbours start at 0, and holds that until `setdata` fills it.
  int start_top_league = 6;

  void setdata(const Json& json) override;
};

struct ArenaLeagueModel : Bean {
  int id = 0;
  std::string league_name;
  std::string locale_key;
  std::string icon;
  int league = 0;
  int type = 0;  // how `min_rank` reads: 0 not at all, 1 as a place, 2 as a percentage
  int max_rank = 0;
  // Read it together with `type`: a 10 means tenth place under type 1, but ten percent under type
  // 2.
  int min_rank = 0;
  int required_point = 0;
  // Kept as text, unlike `required_point`, so it cannot be used in sums as it stands.
  std::string next_season_point;
  int win_coin_reward = 0;
  int lose_coin_reward = 0;
  int season_dia_reward = 0;
  int season_coin_reward = 0;

  void setdata(const Json& json) override;
};

/// The player's standing at the end of the previous season.
struct PlayerArenaSnapshot : Bean {
  int league_id = 0;
  int score = 0;

  void setdata(const Json& json) override;
};

/// One line of the previous season's final list.
struct ArenaSeasonHistory : Bean {
  int player_id = 0;
  int season_id = 0;
  std::string name;
  std::string guild_name;
  int level = 0;
  int tag = 0;
  int rank = 0;
  int league_id = 0;
  int score = 0;
  Ref<CaptainView> captainView;
  // Not a member of the JSON: `setdata` finds it in the league table by `league_id`.
  Ref<ArenaLeagueModel> leagueModel;

  void setdata(const Json& json) override;
};

// Not a bean: it is put together from a snapshot and a list that have already been read.
struct ArenaPrevSeasonData {
  ArenaPrevSeasonData(Ref<PlayerArenaSnapshot> snapshot, RefList<ArenaSeasonHistory> history);

  Ref<PlayerArenaSnapshot> prevSnapshot;
  RefList<ArenaSeasonHistory> seasonHistoryList;
  // This and the honor coins come from `season_dia_reward` and `season_coin_reward` of the
  // snapshot's league, not from the season list.
  int prevSeasonCash = 0;
  int prevSeasonHonorCoin = 0;
};

/// One battle, as the player saw it.
struct ArenaBattleHistory : Bean {
  static constexpr auto KEY = "arena_battle_history";

  int id = 0;
  int season_id = 0;
  int player_id = 0;
  int player_league_id = 0;
  bool is_attacker = false;
  int opponent_id = 0;
  std::string opponent_name;
  int opponent_league_id = 0;
  int opponent_score = 0;
  bool is_win = false;
  int pre_battle_score = 0;
  int score_change = 0;
  int after_battle_score = 0;
  int64_t battle_start_at = 0;
  int64_t battle_end_at = 0;
  Ref<PartyView> playerParty;
  Ref<PartyView> opponentParty;

  void setdata(const Json& json) override;
};
