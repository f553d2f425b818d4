/*
 * Fills a guild membership from JSON and compares two of them by a chosen set of fields.
 */
#include "game/data/player/PlayerGuild.h"

#include <tuple>

#include "game/data/Table.h"
#include "game/data/captain/CaptainView.h"

void PlayerGuild::setdata(const Json& json) {
  BEAN_FILL(json, player_id, guild_id, player_level, player_name, tag, max_stage, contribution, fame, month_fame,
            attendance_at, join_at, login_at, use_contribution, rejoin_at, teamwork_create_at, teamwork_join_at,
            teamwork_count, lobby_state_id, position);
  captainView = rowOf<CaptainView>(json["captain_view"]);
}

bool PlayerGuild::equalPlayerGuild(const PlayerGuild& other) const {
  // The tuples hold references, so comparing copies no strings. Fields left out, such as fame or
  // captainView, may differ while the result is still true.
  const auto shown = [](const PlayerGuild& of) {
    return std::tie(of.player_id, of.guild_id, of.player_level, of.player_name, of.position, of.contribution,
                    of.attendance_at, of.login_at, of.join_at, of.use_contribution);
  };
  return shown(*this) == shown(other);
}
