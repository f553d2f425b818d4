#pragma once

#include "base/Callback.h"
#include "game/data/mission/MissionModel.h"

/// A claim leaves what it paid in `MissionDataSet::RewardList`, unless it is of the guide, a short event or bingo.
namespace MissionLogic {

void Page(Callback<> cb);
void EventPage(Callback<> cb);
void BingoPage(Callback<> cb);

void MissionClear(MissionModel::MissionType missionType, int missionId, Callback<> cb);
void LimitAllClear(MissionModel::MissionType missionType, Callback<> cb);
void RepeatAllClear(Callback<> cb);
void SeasonalEventMissionClear(int missionId, Callback<> cb);
void DungeonEventMissionClear(int missionId, Callback<> cb);
void ShortEventMissionClear(int id, int day, int idx, Callback<Ref<ResultItem>> cb);
void BingoMissionClear(int missionId, Callback<> cb);
void BingoMissionAllClear(Callback<> cb);
/// Calls back with what the step paid.
void GuideClear(Callback<RefList<ResultItem>> cb);
/// Asks the server to credit the missions that linking an account completes. Nothing in the game calls it.
void CheckPlatformMission(Callback<> cb);

/// After new counters are stored: refreshes the guide's arrow, and announces a step that has just become claimable.
void ProcessGuide(bool wasClaimable);

}  // namespace MissionLogic
