#include "sandbox/core/Call.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Modes.h"

// Guilds and rankings.
namespace sandbox {
namespace {

void open(Call& call) {
  call.state("player_guild") = Json::object({{"guild_id", 0}, {"position", "member"}, {"lobby_state_id", 1}});
}

/// The guild boss needs a guild to fight for.
void foundGuild(Call& call) {
  constexpr int GuildId = 1;
  constexpr auto Name = "Fair Winds";
  Json& player = call.state("player").set("guild_id", GuildId).set("guild_name", Name);
  call.state("player_guild").set("guild_id", GuildId).set("position", "master").set("join_at", call.now());
  call.state("guild") = Json::object({{"id", GuildId},
                                      {"name", Name},
                                      {"leader_id", player["id"]},
                                      {"guild_accept", "Instant"},
                                      {"level", 1},
                                      {"next_exp", 1000},
                                      {"frame_id", 1},
                                      {"thumb_id", 1},
                                      {"member", 1},
                                      {"max_member", 20},
                                      {"fame_rank", -1},
                                      {"boss_rank", -1}});
}

void sendMain(Call& call) {
  const Json& player = call.state("player");
  Json& membership = call.state("player_guild");
  membership.set("player_id", player["id"]).set("player_name", player["name"]).set("player_level", player["level"]);
  call.send("player_guild");
  if (call.state("guild")) {
    call.send("guild");
    call.reply("guild_member_list", Json::array({membership}));
  }
  call.reply("player_refferal", Json::object({{"refferal_id", 0}, {"total_refferal_count", 0}}));
}

const Feature social({
    .open = open,
    .veteran = foundGuild,
    .main = sendMain,
    .goods = {countedIn("player_guild", "contribution", "GuildContribution")},
});

}  // namespace
}  // namespace sandbox
