#pragma once

#include "base/Callback.h"

/// A claim leaves what it paid in `IdleRewardDataSet::BaseRewardList`.
namespace IdleRewardLogic {

void Page(Callback<> cb = {});
void BaseReward(Callback<> cb);
void BaseRewardAdv(Callback<> cb);
void BaseRewardItem(int count, Callback<> cb);

}  // namespace IdleRewardLogic
