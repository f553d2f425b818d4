#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

struct ResultItem;

/// The callbacks receive every item of the reply, costs included.
namespace BingoLogic {

void BingoOpen(int objId, Callback<RefList<ResultItem>> cb);
void GetAchieveReward(Callback<RefList<ResultItem>> cb);
void NextStage();

}  // namespace BingoLogic
