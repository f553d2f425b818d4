/*
 * Requests for the period mission page and its rewards; a callback is due only after the reply's
 * rows are stored.
 */
#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

struct ResultItem;

namespace PeriodMissionLogic {

void Page(Callback<> cb);
/// The reward goes to the mailbox.
void ScoreReward(int periodMissionId, int scoreId, Callback<> cb);
void ClearDetail(int periodMissionId, int day, int detailId, Callback<RefList<ResultItem>> cb);
// The items arrive merged, unlike those of ClearDetail.
void ClearDetailAll(int periodMissionId, int day, Callback<RefList<ResultItem>> cb);

}  // namespace PeriodMissionLogic
