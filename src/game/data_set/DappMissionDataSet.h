#pragma once

#include <string>

#include "game/data/mission/MissionModel.h"

struct PlayerMissionDapp;
struct ResultItem;

namespace DappMissionDataSet {

void initModel(const Json& json);
RefList<MissionDappModel> GetModelList();
Ref<MissionDappModel> GetDappMissionModel(int missionId, int category);
std::string GetMissionName(MissionModel::Objective objective);

Ref<PlayerMissionDapp> GetPlayerDappMission(int missionId);
/// A new list of all the player's rows. Nothing in the game calls it.
RefList<PlayerMissionDapp> GetPlayerModelList();
/// Takes the whole reply of a claim.
void SetPlayerMissionDapp(const Json& json);
/// Replaces the player's rows.
void InitPlayerMissionDappList(const Json& array);
/// Keeps the rows that it is not given.
void SetPlayerMissionDappList(const Json& array);

/// Of the last claim.
RefList<ResultItem> RewardList();
void SetRewardList(RefList<ResultItem> rewards);

bool AllMissionClear();
/// Leaves out the missions that pay Usdt, which cannot be claimed here.
bool CanClear();

}  // namespace DappMissionDataSet
