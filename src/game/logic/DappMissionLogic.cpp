/*
 * Loads the dapp missions and claims their rewards, one at a time or a whole category at once.
 * Each reply updates the mission state first; a claim then passes through `finishClaim`, which
 * leaves the rewards in `DappMissionDataSet` for the callback to show.
 */
#include "game/logic/DappMissionLogic.h"

#include "game/data_set/DappMissionDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItemUtil.h"
#include "util/MM.h"

namespace DappMissionLogic {

using namespace Operation;

namespace {

struct Slots {
  Callback<> _pageCb, _missionClearCb, _missionAllClearCb;
} slots;

// The reward list is stored and the red dot event published before the callback runs, so a reward
// popup opened there finds its items. `applyResult` both applies the reply and returns what was
// gained; its mission part is turned off.
void finishClaim(const Response& res, const Callback<>& slot) {
  DappMissionDataSet::SetRewardList(
      applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
  MM::pub(MM::Key::MissionUpdateRedDot);
  finishEndFirst(slot);
}

}  // namespace

static void AfterPage(const Response& res) {
  DappMissionDataSet::InitPlayerMissionDappList(res.json["mission_dapp_list"]);
  MissionDataSet::SetPlayerMissionCount(res.json["mission_count_list"]);
  finishEndFirst(slots._pageCb);
}

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("mission/dapp_page", {}, AfterPage);
}

static void AfterClear(const Response& res) {
  // A single claim hands over the whole reply, while claiming all reads a list under its own key.
  DappMissionDataSet::SetPlayerMissionDapp(res.json);
  finishClaim(res, slots._missionClearCb);
}

void MissionClear(int missionId, int category, Callback<> cb) {
  slots._missionClearCb = std::move(cb);
  send("mission/dapp_clear", {{"id", missionId}, {"category", category}}, AfterClear);
}

static void AfterClearAll(const Response& res) {
  DappMissionDataSet::SetPlayerMissionDappList(res.json["player_mission_dapp_list"]);
  finishClaim(res, slots._missionAllClearCb);
}

void MissionAllClear(int category, Callback<> cb) {
  slots._missionAllClearCb = std::move(cb);
  send("mission/dapp_all_clear", {{"category", category}, {"webGL", false}}, AfterClearAll);
}

}  // namespace DappMissionLogic
