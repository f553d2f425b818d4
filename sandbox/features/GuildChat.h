#pragma once

#include <string_view>

#include "sandbox/core/Call.h"

// The chat of the player's guild: what its members say, and the lines that the guild's own doings leave in it.
namespace sandbox {

/// Adds a line to "guild_chat", in the shape of the client's guild chat line: `action` is its "action_type" ("Join",
/// "Promote", "Teamwork", "Message", …), `line` holds what that kind needs ("player_id", "player_name",
/// "target_name_1", "teamwork_id", "message"). The id and the time are set here; the last 100 lines are kept.
void postGuildLine(Call& call, std::string_view action, Json line);

}  // namespace sandbox
