#pragma once

#include <functional>

#include "sandbox/core/Call.h"

// The made-up players who fill the arena and the ranking boards.
namespace sandbox {

/// Rivals are numbered from 0, the weakest.
constexpr int RivalCount = 12;
constexpr int FirstRivalId = 9001;

/// "player_id", "name", "level" and "captain_view", which every record of a player starts with.
Json rivalCard(int rival);
Json playerCard(Call& call);

/// Sends "rank_BOARD_all" and "rank_BOARD_player", ordered by `column`; `score` gives a rival's card its members.
/// Returns the player's rank.
int sendRanking(Call& call, std::string_view board, std::string_view column, const Json& playerRow,
                 const std::function<void(Json& card, int rival)>& score);

}  // namespace sandbox
