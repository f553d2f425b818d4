#pragma once

#include <string>

#include "game/data/mission/MissionModel.h"

struct PassContentsLevelModel;
struct PassContentsModel;
struct PassSeasonLevelModel;
struct PassSeasonMissionModel;
struct PassSeasonModel;
struct PlayerPassContents;
struct PlayerPassSeason;

/// Contents passes advance with a counter; season passes with a score, while the event that governs them is in view.
namespace PassDataSet {

void InitModel(const Json& json);
Ref<PassContentsModel> GetContentsModel(int passId);
// Every contents pass, and those of one objective. Nothing in the game calls them.
RefList<PassContentsModel> GetContentsModelList();
RefList<PassContentsModel> GetContentsModelList(MissionModel::Objective objective);
Ref<PassContentsLevelModel> GetContentsLevelModel(int passId, int level);
RefList<PassContentsLevelModel> GetContentsLevelModelList(int passId);
Ref<PassSeasonModel> GetSeasonModel(int passId, int contentId);
/// Every season of every pass. Nothing in the game calls it.
RefList<PassSeasonModel> GetSeasonModelList();
Ref<PassSeasonLevelModel> GetSeasonLevelModel(int passId, int contentId, int level);
RefList<PassSeasonLevelModel> GetSeasonLevelModelList(int passId, int contentId);
Ref<PassSeasonMissionModel> GetSeasonMissionModel(int passSeasonId, int missionId);
/// The points that the mission adds to the season pass under way; 0 when it adds none, or no season is under way.
int GetLiveSeasonMissionScore(int missionId);

Ref<PlayerPassContents> GetPlayerPassContents(int passId);
Ref<PlayerPassSeason> GetPlayerPassSeason(int passId);
void SetPlayerPassSeason(const Ref<PlayerPassSeason>& row);
// Each merges one row or an array of them.
void SetPlayerPassContents(const Json& json);
void SetPlayerPassSeason(const Json& json);
void SetPlayerPassSeasonList(const Json& array);

bool CanGetRewardPass();
/// Leaves out the raid's.
bool CanGetRewardContentsPass();
bool CanGetRewardSeasonPass();

std::string GetPassContentsName(int passId);
std::string GetPassContentsDesc(int passId);
std::string GetPassSeasonName(int passId, int contentId);
std::string GetPassSeasonDesc(int passId);

}  // namespace PassDataSet
