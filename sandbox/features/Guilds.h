#pragma once

#include <string>
#include <vector>

#include "sandbox/core/Call.h"

// The player's guild: "guild" is his guild in the shape of the client's guild record, "player_guild" his membership
// ("guild_id" 0 without one; "position" is "master", "subMaster" or "member"), "guild_member" the other members in the
// shape of a membership. Other features read these through the rules below rather than by hand.
namespace sandbox {

/// The id of a guild that the player founded; the made-up guilds have ids of their own (`FirstRivalGuildId`).
constexpr int OwnGuildId = 1;

bool inGuild(Call& call);
/// "master", "subMaster" or "member"; empty without a guild.
std::string positionOf(Call& call);
/// Master or sub-master: accepts, promotes, demotes, deports and changes the settings.
bool mayManage(Call& call);
bool isMaster(Call& call);

// Each refuses the request when the rule does not hold.
void requireGuild(Call& call);
void requireManager(Call& call);
void requireMaster(Call& call);

/// Brings the guild up to now: what the made-up players did since the last request (their join requests, their
/// answers to the player's, and their contributions to the guild's level). Every guild handler starts with it; it
/// follows the clock alone, so the same times give the same guild.
void settleGuilds(Call& call);

/// Every member, the player included, as the client's member list reads them.
Json guildMemberList(Call& call);

/// The made-up members of the player's guild: all of a made-up guild that he joined, or those who joined his.
std::vector<int> memberRivals(Call& call);

}  // namespace sandbox
