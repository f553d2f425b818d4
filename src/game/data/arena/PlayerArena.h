/*
 * Holds one arena standing: plain fields read from JSON, and references to a captain view and two
 * league rows that are set in the same pass. The league rows follow from league_id at that moment,
 * so assigning league_id alone leaves them at the old league.
 */
#pragma once

#include <string>

#include "game/data/Bean.h"

struct ArenaLeagueModel;
struct CaptainView;

/// The arena standing of the player or of an opponent.
struct PlayerArena : Bean {
  int player_id = 0;
  int season_id = 0;
  int league_id = 0;
  int score = 0;
  int best_score = 0;
  int best_league = 0;
  int ticket_count = 0;
  int buy_ticket_count = 0;
  int64_t refresh_at = 0;
  int64_t ticket_update_at = 0;
  int target1 = 0;
  int target2 = 0;
  int target3 = 0;
  int64_t target_refresh_at = 0;
  int last_target = 0;
  int atk_win = 0;
  int atk_lose = 0;
  int cur_streak_win = 0;
  std::string name;
  int level = 0;
  int ranking = 0;
  int percent = 0;
  Ref<CaptainView> captainView;
  Ref<ArenaLeagueModel> CurrentLeagueModel;
  // The row for league_id + 1. It can be null, so test it before reading from it.
  Ref<ArenaLeagueModel> NextLeagueModel;

  void setdata(const Json& json) override;

  /// -1 when points lead no higher.
  int NextLeagueRequiredPoint() const;
  bool IsMaxTicket() const;
  std::string getRankingStr() const;
};
