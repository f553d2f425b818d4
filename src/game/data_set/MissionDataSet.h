#pragma once

#include <string>

#include "game/data/mission/PlayerMission.h"

struct Response;

/// The mission tables and the player's missions, counters and red dots. The server decides every state; a lookup of
/// something missing gives an empty reference, 0 or an empty list.
namespace MissionDataSet {

using Objective = MissionModel::Objective;

void InitModel(const Json& json);

// Each stores one row or an array of rows, and keeps the others. An absent member changes nothing.
void SetPlayerMissionCount(const Json& json);
void SetPlayerMissionLimit(const Json& json);
void SetPlayerMissionRepeat(const Json& json);
void SetPlayerAchievement(const Json& json);
void SetPlayerMissionSeasonalEvent(const Json& json);
void SetPlayerMissionDungeonEvent(const Json& json);
void SetPlayerMissionBingo(const Json& json);
void SetMissionEventShort(const Json& json);
void SetMissionEventShortCount(const Json& json);

void SetPlayerMissionManager(const Json& json);
Ref<PlayerMissionManager> playerMissionManager();
/// Takes a whole reply: stores the manager, the counters and the daily, weekly, repeat and achievement rows.
void SetMissionPage(const Json& reply);
void DeletePlayerMissionSeasonalEvent(bool isDelete);
void DeletePlayerMissionDungeonEvent(bool isDelete);
void SetRewardList(RefList<ResultItem> items);
/// What the last claim paid.
const RefList<ResultItem>& RewardList();

// Tables.
Ref<MissionModel> GetModel(int missionId);
RefList<MissionModel> GetModelList(MissionModel::MissionType missionType);
Ref<GuideModel> GetGuideModel(int guideId);
/// The guide step that teaches recruiting, equipping, the fly island or alchemy; 0 for another objective.
int GetGuideModelIdx(Objective objective);
Ref<MissionEventModel> GetEventModel(int id, int missionId);
Ref<MissionEventModel> GetSeasonalEventModel(int missionId);
Ref<MissionEventModel> GetDungeonEventModel(int missionId);
RefList<MissionEventModel> GetEventModelList(int id);
RefList<MissionEventShortModel> GetEventShortModelList(int id, int day);
RefList<MissionEventMiniGameModel> GetMiniGameModelList(int id);
Ref<MissionEventMiniGameModel> GetMiniGameModel(int id, int slotId);
Ref<MissionEventMiniGameModel> GetMiniGameNoneRepeatLastModel(int id);
RefList<MissionBingoModel> GetBingoModelList(int id);
Ref<MissionBingoModel> GetBingoModel(int id, int missionId);
Ref<AchievementModel> GetAchievementModel(int missionId, int idx);
Ref<AchievementModel> GetLastAchievementModel(int missionId);
Ref<AchievementModel> GetAchievementModelByTag(int tagId);
/// For every achievement, the step that the player is on, or its last.
RefList<AchievementModel> GetPlayerAchievementModelList();

// The player's rows.
Ref<PlayerMissionLimit> GetLimit(int missionId);
Ref<PlayerMissionRepeat> GetRepeat(int missionId);
Ref<PlayerAchievement> GetPlayerAchievement(int missionId);
Ref<PlayerMissionEventSeasonal> GetSeasonalEvent(int missionId);
Ref<PlayerMissionEventDungeon> GetDungeonEvent(int missionId);
Ref<PlayerMissionBingo> GetPlayerMissionBingo(int missionId);
Ref<PlayerMissionEventShort> GetPlayerMissionEventShort(int id, int day, int idx);
Ref<PlayerMissionEventShortCount> GetPlayerMissionEventShortCount(int id, Objective objective);
Ref<PlayerMissionCount> GetMissionCount(Objective objective);
inline Ref<PlayerMissionCount> GetPlayerMissionCount(Objective objective) { return GetMissionCount(objective); }
int64_t GetMissionDailyCount(Objective objective);
int64_t getMissionTotalCount(Objective objective);
RefList<PlayerMissionLimit> GetDailyLimitList();
RefList<PlayerMissionLimit> GetWeeklyLimitList();
RefList<PlayerMissionRepeat> GetRepeatList();
bool IsExistDailyCanClear();
bool IsExistWeeklyCanClear();
bool IsExistRepeatCanClear();
bool IsExistAchievementCanClear();

// Texts (MissionTexts.cpp).
std::string GetMissionName(int missionId);
std::string GetAchievementName(int missionId);
std::string GetAchievementName(const Ref<AchievementModel>& step);
std::string GetSeasonalEventMissionName(int missionId);
std::string GetDungeonEventMissionName(int missionId);
std::string GetBingoMissionName(int missionId);
/// Nothing in the game calls it.
std::string GetGuideTitle(Objective objective);
std::string GetObjectiveDesc(Objective objective, int objectiveValue);
MissionModel::ObjectiveType GetObjectiveType(Objective objective);

/// Applies the mission block that almost any reply may carry. It raises red dots, but never lowers one.
void SetCanClearViewList(const Response& res, bool isPlayToast = true);
/// Sets every red dot from the stored rows.
void CheckExistCanClear();
bool CanClearDaily();
bool CanClearWeekly();
bool CanClearRepeat();
bool CanClearAchievement();
bool CanClearSeasonalEvent();
bool CanClearDungeonEvent();
bool CanClearBingo();
bool CanClearShortEvent();
bool CanClearTotal();

/// Shows the toasts that were held back.
void PlayMissionToast();
/// Marks what can be claimed now as already announced.
void CheckAlreadyToast();
// Each lets a mission be announced again.
void RemoveAlreadyToastLimit(int missionId);
void RemoveAlreadyToastRepeat(int missionId);
void RemoveAlreadyToastAchievement(int missionId);

}  // namespace MissionDataSet
