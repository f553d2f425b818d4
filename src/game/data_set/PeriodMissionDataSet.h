#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "game/data/mission/MissionModel.h"

struct PeriodMissionDetailModel;
struct PeriodMissionModel;
struct PeriodMissionScoreModel;
struct PlayerPeriodMission;
struct PlayerPeriodMissionCount;
struct PlayerPeriodMissionDetail;

namespace PeriodMissionDataSet {

constexpr int MAX_DAY = 7;

void InitModel(const Json& json);
Ref<PeriodMissionModel> GetModel(int id);
RefList<PeriodMissionDetailModel> GetDetailModelList(int id, int day);
Ref<PeriodMissionScoreModel> GetScoreModel(int id, int scoreId);
RefList<PeriodMissionScoreModel> GetScoreModelList(int id);
/// What all the tasks together are worth.
int GetTotalScore(int id);
std::string GetTitle(int id);
/// The mission's description, or empty without a row. Nothing in the game calls it.
std::string GetDesc(int id);
engine::Sprite GetIcon(int id);

// Each merges one row or an array of them.
void SetPlayerMission(const Json& json);
void SetPlayerCount(const Json& json);
/// An array also brings every red dot up to date.
void SetPlayerDetail(const Json& json);
Ref<PlayerPeriodMission> GetPlayerMission(int id);
Ref<PlayerPeriodMissionCount> GetPlayerCount(int id, MissionModel::Objective objective);
Ref<PlayerPeriodMissionDetail> GetPlayerDetail(int id, int day, int detailId);
RefList<PlayerPeriodMissionDetail> GetPlayerDetailList(int id);
RefList<PlayerPeriodMissionDetail> GetPlayerDetailList(int id, int day);

/// As of the last update: a task of a day that has come, or the next score step, can be claimed.
bool IsReddot(int id);
void UpdateReddot();
void UpdateReddot(int id);

}  // namespace PeriodMissionDataSet
