#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Guilds.h"

// The lobby state that a member shows his guild mates.
namespace sandbox {
namespace {

/// State 0 takes the state off; any other must be a row of the table.
void changeLobbyState(Call& call) {
  settleGuilds(call);
  requireGuild(call);
  Json& membership = call.state("player_guild");
  const int state = call.integer("state", 0, 9999);
  if (state != 0) call.row("guild", "member_lobby_state_model", "id", state);
  membership.set("lobby_state_id", state);
  call.send("player_guild");
}

const Feature lobby({
    .routes = {{"guild/change_lobby_state", changeLobbyState}},
});

}  // namespace
}  // namespace sandbox
