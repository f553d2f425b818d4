#pragma once

#include <cstdint>
#include <string_view>

#include "base/Json.h"

namespace sandbox {

class Call;

/// The event that governs the season pass: it runs week after week.
Json seasonPassEvent(Call& call);
/// The event that governs the raid season's pass: it runs with each raid season.
Json raidPassEvent(Call& call);
/// Raid points earned in a raid season raise its pass by as many.
void scoreRaidPass(Call& call, int64_t points);
/// A claimed daily or weekly mission raises the season pass by the score that its table gives it.
void scoreSeasonPass(Call& call, int missionId);
/// The pass of the running event of that type ("SeasonalEvent" or "DungeonEvent") rises with the tickets that the
/// event's plays spend.
void scoreEventPass(Call& call, std::string_view eventType, int64_t tickets);

}  // namespace sandbox
