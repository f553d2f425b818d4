#pragma once

#include "sandbox/core/Call.h"

namespace sandbox {

/// The raids that rivals have up in this watch, as the player has left those he fought in.
Json rivalRaids(Call& call);
/// The player's shares in raids, his own and others'.
constexpr auto RaidShares = "player_raid_battle_my_join";
/// The raid points that the player has earned in all, which the raid pass counts.
int64_t accumulatedRaidPoints(Call& call);
/// The raid season that runs now: the week of the calendar.
Json raidSeason(Call& call);

}  // namespace sandbox
