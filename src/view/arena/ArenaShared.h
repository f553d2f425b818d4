#pragma once

#include <string>

#include "base/Callback.h"
#include "util/Param.h"

struct ArenaTargetInfo;

namespace ArenaShared {

/// Starts a battle against the opponent: asks first when the arena party has a free place, then reports the start to
/// the page through `ArenaBattleDirection`. `afterStart` runs before the battle takes over.
void StartBattle(int opponentId, Callback<> afterStart);

/// How to open `UI::Type::ArenaBattleInfo`. An empty `blindInfo` hides nothing.
Param MakeBattleInfoParam(const ArenaTargetInfo& target, std::string blindInfo);

/// For the gallery: what "arena/page" and "arena/arena_start" would have left, where they have not run yet.
void FillSamples();
/// For the gallery: a closed season and a promotion.
void FillSeasonSamples();

}  // namespace ArenaShared
