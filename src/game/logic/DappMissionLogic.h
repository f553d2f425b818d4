#pragma once

#include "base/Callback.h"

/// What a claim gave is in `DappMissionDataSet::RewardList`.
namespace DappMissionLogic {

void Page(Callback<> cb);
void MissionClear(int missionId, int category, Callback<> cb);
void MissionAllClear(int category, Callback<> cb);

}  // namespace DappMissionLogic
