/*
 * Builds made-up guild records as JSON, in the shape the data sets read, so that guild screens
 * have something to show. guildWithRequests and sentRequests write into the shared GuildDataSet
 * and return an empty Param, since their screens read from there; both leave data alone that is
 * already sufficient. guildInfo instead puts its guild straight into the popup's parameters and
 * leaves the data sets as they were.
 */
#include "view/guild/GuildSamples.h"

#include "base/Json.h"
#include "game/data/Table.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Guild.h"
#include "util/TimeControl.h"

namespace GuildSamples {

namespace {

// Other players write these, so they include other scripts and text that looks like markup.
constexpr const char* Names[] = {"Marigold", "<b>Tinwhistle</b>", "霧の底", "Six [Knots]"};

// The index i varies each record predictably: member 0 has level 24 and month_fame 1200, member 3
// has level 39, month_fame 300 and a login 7200 before the present server time. Names repeat after
// four, so i must not be negative.
Json member(int i, int guildId, const char* position) {
  const int64_t now = TimeControl::getCurrentServerTime();
  const Json look =
      Json::object({{"grade", 3}, {"hair_idx", 101 + i % 3}, {"hair_color", 301 + i}, {"eye_color", 401}});
  return Json::object({{"player_id", 9200 + i},
                       {"guild_id", guildId},
                       {"player_name", Names[i % 4]},
                       {"player_level", 24 + 5 * i},
                       {"tag", i % 3},
                       {"position", position},
                       {"login_at", now - 2400 * i},
                       {"month_fame", 300 * (4 - i)},
                       {"max_stage", 420 + 60 * i},
                       {"contribution", 50 * i},
                       {"captain_view", look}});
}

Json guild(int id, const char* name, int frameId, int thumbId) {
  return Json::object({{"id", id},
                       {"name", name},
                       {"intro", "We sail at dawn & fight at dusk. <b>All</b> welcome!"},
                       {"notice", "Boss every evening. [Bring torches]"},
                       {"frame_id", frameId},
                       {"thumb_id", thumbId},
                       {"level", 4},
                       {"exp", 11200},
                       {"prev_exp", 9000},
                       {"next_exp", 16000},
                       {"fame", 8300},
                       {"member", 4},
                       {"max_member", 26},
                       {"fame_rank", 3},
                       {"boss_rank", -1},
                       {"guild_accept", "Apply"}});
}

}  // namespace

Param guildWithRequests() {
  // A guild with more than one member is kept as it is. A missing guild, or one with the player
  // alone, is replaced by the sample.
  if (GuildDataSet::getGuild() && GuildDataSet::getGuildMemberList().size() > 1) return {};
  const auto player = PlayerDataSet::getPlayer();
  // Keeps the id of the player's guild if he has one and falls back to 1, so that members,
  // requests and guild all agree on it.
  const int guildId = GuildDataSet::getGuild() ? GuildDataSet::getGuild()->id : 1;
  Json own = member(0, guildId, "master");
  // The master's record takes the real player's identity, so that screens looking for him in the
  // member list find him. A player must be loaded by now.
  own.set("player_id", player->id).set("player_name", player->name).set("player_level", player->level);
  Json requests = Json::array();
  for (int i = 0; i < 2; ++i) {
    // Indexes 2 and 3 give the applicants levels 34 and 39. Their guild_id starts at 0 and is then
    // overwritten with the guild they apply to.
    Json request = member(i + 2, 0, "member");
    requests.push(
        request.set("id", 1 + i).set("guild_id", guildId).set("send_at", TimeControl::getCurrentServerTime()));
  }
  GuildDataSet::initGuild(
      Json::object({{"guild", guild(guildId, "Fair Winds", 2, 3)},
                    {"player_guild", own},
                    {"guild_member_list", Json::array({member(1, guildId, "subMaster"), member(2, guildId, "member"),
                                                       member(3, guildId, "member"), own})}}));
  GuildDataSet::setRequestList(Json::object({{"request_list", requests}}));
  return {};
}

Param guildInfo() {
  Json members = Json::array({member(0, 702, "master"), member(1, 702, "member")});
  return PopupGuildInfoScreen::MakeParam(rowOf<Guild>(guild(702, "[Sky]<i>Lanterns</i>", 3, 2)),
                                         rowsOf<PlayerGuild>(members), {}, false);
}

Param sentRequests() {
  // Requests the player really has are not overwritten.
  if (!GuildDataSet::getMyRequestList().empty()) return {};
  Json requests = Json::array();
  const char* guilds[] = {"Cloud Chasers", "風の港"};
  for (int i = 0; i < 2; ++i) {
    // Gives guild ids 701 and 703 with levels 3 and 7, so the two rows differ visibly.
    requests.push(Json::object({{"id", 10 + i},
                                {"guild_id", 701 + 2 * i},
                                {"guild_name", guilds[i]},
                                {"guild_level", 3 + 4 * i},
                                {"frame_id", 1 + 2 * i},
                                {"thumb_id", 1 + 2 * i},
                                {"send_at", TimeControl::getCurrentServerTime()}}));
  }
  GuildDataSet::setMyRequestList(Json::object({{"my_request_list", requests}}));
  return {};
}

}  // namespace GuildSamples
