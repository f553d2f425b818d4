#pragma once

#include <string>

#include "base/Callback.h"
#include "util/Param.h"

struct ArenaTargetInfo;

namespace ArenaShared {

/// Starts a battle against the opponent: asks first when the arena party has a free place, then reports the start to
/// the page through `ArenaBattleDirection`. `afterStart` runs before the battle takes over.
void StartBattle(int opponentId, Callback<> afterStart);

/// How many places of an opponent's party the player's own arena score keeps secret: 0, 3 or 6.
int BlindCount(int score);
/// The secret places as digits from 0 to 5, empty for a count of 0. An opponent keeps his pattern in his slot from one
/// rebuild to the next.
std::string BlindPattern(int blindCount, int opponentId, int slot);

/// How to open `UI::Type::ArenaBattleInfo`. An empty `blindInfo` hides nothing.
Param MakeBattleInfoParam(const ArenaTargetInfo& target, std::string blindInfo);

/// For the gallery: what "arena/page" and "arena/arena_start" would have left, where they have not run yet.
void FillSamples();
/// For the gallery: a closed season and a promotion.
void FillSeasonSamples();

}  // namespace ArenaShared
