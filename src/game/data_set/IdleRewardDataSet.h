#pragma once

#include "base/BBNumber.h"
#include "game/data/idle_reward/IdleReward.h"
#include "game/reward/ResultItem.h"

/// The reward that accrues with time, and the one for the player's last absence.
namespace IdleRewardDataSet {

struct BaseReward {
  BBNumber mana;
  BBNumber magicite;
  int essence = 0;
};

void InitModel(const Json& json);
Ref<IdleRewardConstModel> GetConstModel();

void SetOfflineRewardData(const Json& json);
/// Forgets the offline reward, once it has been shown.
void InitOfflineRewardData();
Ref<OfflineRewardData> offlineRewardData();

void SetPlayerIdleRewardBase(const Json& json);
Ref<PlayerIdleRewardBase> playerIdleRewardBase();

void SetBaseRewardList(RefList<ResultItem> rewardList);
/// What the last claim paid.
const RefList<ResultItem>& BaseRewardList();

/// The seconds after which the reward stops growing, with the player's bonuses.
int64_t MaxRewardTime();
/// For `rewardTime` seconds at a player level. The flag concerns the mana only.
BaseReward CalculateIdleRewardBase(int64_t rewardTime, int level, bool isUseFeatureType);

}  // namespace IdleRewardDataSet
