/*
 * Declares the ad-reward requests; a callback runs after the reply is stored, and receives the
 * items won, if any.
 */
#pragma once

#include "base/Callback.h"
#include "game/data_set/AdvContentsDataSet.h"

struct ResultItem;

namespace AdvContentsLogic {

void FortuneWheel(AdvContentsDataSet::FortuneWheelType type, Callback<Ref<ResultItem>> cb);
void getStampReward(Callback<RefList<ResultItem>> cb);
void getPlayerAdv(Callback<> cb);
void AdvMail(Callback<RefList<ResultItem>> cb);

}  // namespace AdvContentsLogic
