/*
 * Joins the table of dapp missions with the player's rows to tell whether a mission can be claimed
 * or everything is done. Where the player has no row yet, progress comes from the totals of
 * MissionDataSet. The rewards of a claim are merely held here between the code that sets them and
 * the code that reads them.
 */
#include "game/data_set/DappMissionDataSet.h"

#include <algorithm>

#include "base/Containers.h"
#include "game/data/Table.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/Display.h"
#include "game/data_set/MissionDataSet.h"
#include "game/reward/ResultItem.h"

namespace DappMissionDataSet {
namespace {

struct State {
  RefList<MissionDappModel> models;
  Table<PlayerMissionDapp, &PlayerMissionDapp::mission_id> player;
  RefList<ResultItem> rewardList;
} state;

}  // namespace

// The members not named here start empty, so loading the tables also drops the player's rows and
// the held rewards.
void initModel(const Json& json) { state = {.models = rowsOf<MissionDappModel>(json.at("dapp_mission")["model"])}; }

RefList<MissionDappModel> GetModelList() { return state.models; }

Ref<MissionDappModel> GetDappMissionModel(int missionId, int category) {
  // Both id and category must match, while the player's rows are found by the id alone.
  return firstWhere(state.models,
                    [&](const auto& model) { return model->id == missionId && model->category == category; });
}

std::string GetMissionName(MissionModel::Objective objective) { return textFor("MISSION.DAPP_{}", objective); }

Ref<PlayerMissionDapp> GetPlayerDappMission(int missionId) { return state.player.find(missionId); }

RefList<PlayerMissionDapp> GetPlayerModelList() { return state.player.list(); }

void SetPlayerMissionDapp(const Json& json) { state.player.merge(json["player_mission_dapp"]); }

void InitPlayerMissionDappList(const Json& array) { state.player.load(array); }

void SetPlayerMissionDappList(const Json& array) { state.player.merge(array); }

RefList<ResultItem> RewardList() { return state.rewardList; }

void SetRewardList(RefList<ResultItem> rewards) { state.rewardList = std::move(rewards); }

bool AllMissionClear() {
  return std::ranges::all_of(state.models, [](const auto& model) {
    const auto row = GetPlayerDappMission(model->id);
    // A mission without a player row counts as not cleared. An empty mission table gives true.
    return row && row->state == MissionModel::MissionState::Clear;
  });
}

bool CanClear() {
  return std::ranges::any_of(state.models, [](const auto& model) {
    if (model->reward_type == ResultItem::Target::Usdt) return false;
    // A row decides alone: once it says Clear, the mission no longer counts even though its total
    // still meets the objective. Without a row the total decides, so with an objective of 10 a
    // total of 9 is not enough and 10 is.
    if (const auto row = GetPlayerDappMission(model->id)) return row->state == MissionModel::MissionState::CanClear;
    return MissionDataSet::getMissionTotalCount(model->objective) >= model->objective_value;
  });
}

}  // namespace DappMissionDataSet
