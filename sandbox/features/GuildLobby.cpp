#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"

// The lobby state that a member shows his guild mates.
namespace sandbox {
namespace {

/// State 0 takes the state off; any other must be a row of the table.
void changeLobbyState(Call& call) {
  Json& membership = call.state("player_guild");
  require(membership["guild_id"].asInt() != 0 && call.state("guild"), "guild_not_member");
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
