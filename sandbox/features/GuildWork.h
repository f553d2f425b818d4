#pragma once

#include "sandbox/core/Call.h"

// The guild's common work: its research, its joint operations, each member's daily guild missions, and its fight
// against the guild boss.
namespace sandbox {

/// Adds to a reply what the guild's page shows of that work ("guild/reload" and the like), brought up to now.
void sendGuildWork(Call& call);

/// Adds the guild boss's state as the guild's page reads it: "guild_boss", "guild_boss_season",
/// "guild_boss_monster" and "guild_boss_ranking".
void sendGuildBossSummary(Call& call);

/// The guild boss's season of this week, as every reply that carries "guild_boss_season" gives it.
Json guildBossSeason(Call& call);

/// Forgets the guild boss fight of a guild that the player leaves; his own tickets and torches stay. A guild that he
/// founds or joins later fights its own.
void forgetGuildBossFight(Call& call);

}  // namespace sandbox
