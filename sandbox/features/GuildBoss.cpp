#include "sandbox/features/Modes.h"

// The guild boss, for a guild in which the player fights alone.
namespace sandbox {
namespace {

constexpr auto Fight = "guild_boss";
constexpr auto Monster = "guild_boss_monster";
constexpr auto Fighter = "player_guild_boss";
constexpr auto Share = "player_guild_boss_battle_info";

/// The grades repeat once the table's have been purified.
const Json& rowOfGrade(Call& call, std::string_view list) {
  const auto count = static_cast<int>(call.table("guild_boss")[list].size());
  return call.row("guild_boss", list, "grade", (call.state(Monster)["grade"].asInt() - 1) % count + 1);
}

void summon(Call& call, int grade) {
  call.state(Fight) = Json::object({{"season_id", 1}, {"current_grade", grade}});
  for (int slot = 0; slot < call.table("guild_boss")["const"]["join_member_count"].asInt(); ++slot) {
    call.state(Fight).set(fmt::format("join_member_{}", slot), Json::object({{"player_id", 0}}));
  }
  call.state(Monster) = Json::object({{"season_id", 1}, {"grade", grade}, {"purify_count", 0}});
  call.state(Share) = Json::object({{"player_id", call.state("player")["id"]}, {"grade", grade}});
}

bool isPurified(Call& call) {
  return call.state(Monster)["purify_count"].asInt() >= rowOfGrade(call, "monster_grade")["need_purify"].asInt();
}

void renew(Call& call) {
  call.state(Fighter) = Json::object({{"season_id", 1},
                                      {"ticket", call.table("guild_boss")["const"]["max_ticket"]},
                                      {"daily_refresh_at", call.dayStart() + SecondsPerDay}});
}

void sendFight(Call& call) { sending({Fight, Monster, Fighter, Share})(call); }

void sendSeason(Call& call) {
  call.reply("guild_boss_season", runningSeason(call).set("guild_boss_id", 1).set("battle_start_at", call.weekStart()));
  call.send(Fighter);
}

void showPage(Call& call) {
  require(bool(call.state("guild")), "bad_request");
  if (!call.state(Monster)) summon(call, 1);
  if (isPurified(call)) summon(call, call.state(Monster)["grade"].asInt() + 1);
  sendSeason(call);
  sendFight(call);
}

void join(Call& call) {
  // No boss has been summoned before the page is first opened.
  require(bool(call.state(Monster)), "invalid_state");
  require(call.integer("grade") == call.state(Monster)["grade"].asInt() && !isPurified(call), "invalid_state");
  takeTicket(call.state(Fighter), "ticket");
  call.state(Share).set("current_purify_count", 0).set("is_fighting", true);
  sendFight(call);
}

/// The client reports the purifications of the whole battle so far.
void update(Call& call) {
  Json& share = call.state(Share);
  require(share["is_fighting"].asBool(false), "guild_boss_not_join_battle");
  const int added = std::max(0, call.integer("purify_count") - share["current_purify_count"].asInt());
  increase(share, "current_purify_count", added);
  increase(share, "total_purify_count", added);
  increase(call.state(Monster), "purify_count", added);
  call.reply("is_complete_purify", isPurified(call));
  sendFight(call);
}

void end(Call& call) {
  update(call);
  call.state(Share).set("is_fighting", false);
  call.grant("GuildCoin", rowOfGrade(call, "reward")["battle_guild_coin"].asInt());
}

const WorldmapTile tile(sendSeason);

const Feature guildBoss({
    .newDay = renew,
    .routes = {{"guild_boss/page", showPage},
               {"guild_boss/refresh", showPage},
               {"guild_boss/battle_join", join},
               {"guild_boss/battle_update", update},
               {"guild_boss/battle_end", end}},
});

}  // namespace
}  // namespace sandbox
