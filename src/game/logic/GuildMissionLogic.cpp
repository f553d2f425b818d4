#include "game/logic/GuildMissionLogic.h"

#include "game/data/guild/GuildMissionModel.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/GuildMissionDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/Operation.h"

namespace GuildMissionLogic {

using namespace Operation;

namespace {

struct Slots {
  Callback<> _refreshCb, _clearCb;
} slots;

}  // namespace

static void afterRefreshGuildMission(const Response& res) {
  GuildMissionDataSet::SetPlayerMission(res.json["player_guild_mission_list"]);
  MissionDataSet::SetPlayerMissionManager(res.json["mission_manager"]);
  finish(slots._refreshCb);
}

void refreshGuildMission(Callback<> cb) {
  slots._refreshCb = std::move(cb);
  send("guild_mission/refresh", {}, afterRefreshGuildMission);
}

static void AfterClear(const Response& res) {
  GuildMissionDataSet::SetPlayerMission(res.json[PlayerGuildMission::KEY]);
  GuildBossDataSet::SetGuildBoss(res.json["guild_boss"]);
  GuildDataSet::setPlayerGuild(res.json);  // the contribution that the claim paid
  // A guild mission moves none of the player's own missions, so the claim is read without a mission block.
  GuildMissionDataSet::setGuildMissionRewardList(applyResult(res, {.missions = false}));
  // The panel that plays the claim's effect keeps the touch guard until the rewards show.
  finish(slots._clearCb);
}

void Clear(int missionId, Callback<> cb) {
  slots._clearCb = std::move(cb);
  send("guild_mission/clear", {{"mission_id", missionId}}, AfterClear);
}

}  // namespace GuildMissionLogic
