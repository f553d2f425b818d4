#pragma once

#include "util/Param.h"

/// Guilds for the gallery's pictures, put into the data sets of a game that lacks them.
namespace GuildSamples {

/// The player's guild with members of every rank and two requests to join.
Param guildWithRequests();
/// A guild of other players, as "guild/guild_info" gives it.
Param guildInfo();
/// Two requests that the player has sent.
Param sentRequests();

}  // namespace GuildSamples
