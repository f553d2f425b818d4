/*
 * Fills the game's data sets with a made-up guild boss season so that popups can be opened with
 * something to show. leaveFight sets up a running fight and leaveLastSeason adds the results of a
 * finished season on top of it. Both write to shared global state, overwriting what is there, and
 * return an empty Param to which callers add their own values, such as a grade.
 */
#include "view/guild/boss/GuildBossSample.h"

#include "base/Json.h"
#include "game/data/player/Player.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/CSave.h"
#include "util/TimeControl.h"

namespace GuildBossSample {

Param leaveFight() {
  const int64_t now = TimeControl::getCurrentServerTime();
  // Needs a loaded player: the id is read without a null check and is woven into the rows below as
  // the user's own.
  const int me = PlayerDataSet::getPlayer()->id;
  // Times are offsets in seconds from the server clock, so the season is always one day old,
  // closes in three days and ends an hour after that. Doubled braces are fmt's escape for literal
  // ones.
  GuildBossDataSet::SetGuildBossSeason(Json::parse(fmt::format(
      R"({{"id": 7, "guild_boss_id": 1, "state": "running", "start_at": {0}, "battle_start_at": {0}, "close_at": {1},
          "end_at": {2}}})",
      now - 86400, now + 3 * 86400, now + 3 * 86400 + 3600)));
  // Players 2 and 3 joined 20 seconds ago and the other three seats hold player_id 0. The torch
  // burns for another 900 seconds, or 15 minutes. Season 7 and grade 2 must match the rows that
  // follow.
  GuildBossDataSet::SetGuildBoss(Json::parse(fmt::format(
      R"({{"season_id": 7, "torch_count": 14, "recent_member_id": 2, "current_grade": 2, "torch_end_at": {0},
          "join_member_0": {{"player_id": 2, "join_at": {1}}}, "join_member_1": {{"player_id": 3, "join_at": {1}}},
          "join_member_2": {{"player_id": 0}}, "join_member_3": {{"player_id": 0}}, "join_member_4": {{"player_id": 0}}}})",
      now + 900, now - 20)));
  GuildBossDataSet::SetGuildBossMonster(Json::parse(R"({"season_id": 7, "grade": 2, "purify_count": 41})"));
  GuildBossDataSet::SetPlayerGuildBoss(
      Json::parse(fmt::format(R"({{"player_id": {}, "season_id": 7, "ticket": 2, "battle_count": 4,
                                   "daily_refresh_at": {}}})",
                              me, now + 5 * 3600)));
  GuildBossDataSet::SetPlayerGuildBossBattleInfo(Json::parse(
      fmt::format(R"({{"player_id": {}, "grade": 2, "current_purify_count": 0, "total_purify_count": 12}})", me)));
  // Player 4 has a battle row here but no entry in the member list below, so looking that id up
  // among the members finds nobody.
  GuildBossDataSet::SetJoinMemberBattleInfo(Json::parse(fmt::format(
      R"([{{"player_id": 2, "grade": 2, "total_purify_count": 17}}, {{"player_id": {}, "grade": 2, "total_purify_count": 12}},
          {{"player_id": 3, "grade": 2, "total_purify_count": 8}}, {{"player_id": 4, "grade": 2, "total_purify_count": 4}},
          {{"player_id": 5, "grade": 2, "total_purify_count": 2}}])",
      me)));
  // The names deliberately mix markup characters, Japanese and plain text, and players 3 and 5
  // have no position, so the views meet uneven data.
  GuildDataSet::setGuildMemberList(Json::parse(fmt::format(
      R"({{"guild_member_list": [{{"player_id": {0}, "player_name": "{1}", "position": "master", "login_at": {2}}},
          {{"player_id": 2, "player_name": "<b>Gale</b>", "position": "subMaster", "player_level": 61,
            "login_at": {3}}},
          {{"player_id": 3, "player_name": "風の港", "player_level": 48, "login_at": {4}}},
          {{"player_id": 5, "player_name": "Juniper", "player_level": 33, "login_at": {4}}}]}})",
      me, PlayerDataSet::getPlayer()->name, now, now - 1500, now - 3 * 3600)));
  // A mate's word for the chat's preview, unless the guild has said something already.
  if (GuildDataSet::getGuildBoardList().empty()) {
    GuildDataSet::updateGuildBoardList(Json::parse(fmt::format(
        R"({{"message_all": [{{"chat_id": 1, "player_id": 2, "player_name": "<b>Gale</b>", "action_type": "Message",
            "message": "Torches at nine, [all] hands!", "create_at": {}}}]}})",
        now - 60)));
  }
  GuildBossDataSet::SetMyGuildRanking("2");
  // The value pairs the season id with the grade, 7 and 2, and has to change together with the
  // rows above.
  CSave::SetString("show_boss_info", "7 2");  // this grade has been announced already
  return {};
}

Param leaveLastSeason() {
  // Comes first because the season popups also read the guild's own data and the season tables;
  // the calls below then add the past results.
  leaveFight();
  GuildBossDataSet::SetGuildBossSnapshot(Json::parse(R"({"league_id": 2, "rank": 2, "grade": 3, "purify_count": 57})"));
  // Guild 1 holds rank 2, the same rank as in the snapshot above, so the two popups tell one
  // story. All three ranks are filled.
  GuildBossDataSet::SetGuildBossSeasonHistory(Json::parse(R"([
      {"guild_id": 701, "rank": 1, "name": "Cloud Chasers", "frame_id": 1, "thumb_id": 1},
      {"guild_id": 1, "rank": 2, "name": "Fair Winds", "frame_id": 1, "thumb_id": 2},
      {"guild_id": 703, "rank": 3, "name": "[Sky]<i>Lanterns</i>", "frame_id": 1, "thumb_id": 1}])"));
  return {};
}

}  // namespace GuildBossSample
