/*
 * Claims a hot time reward: the callback waits in a single slot while the request is out, and the
 * reply's player state is stored before it runs.
 */
#include "game/logic/EventHotTimeLogic.h"

#include "game/data/event/EventHotTimeModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/logic/Operation.h"

namespace EventHotTimeLogic {

using namespace Operation;

namespace {

Callback<> _hotTimeClaimCb;

}  // namespace

static void AfterGetHotTimeReward(const Response& res) {
  EventDataSet::SetPlayerHotTime(res.json[PlayerEventHotTime::KEY]);
  finishEndFirst(_hotTimeClaimCb);
}

// A second call before the reply replaces the first callback.
void GetHotTimeReward(int eventId, Callback<> cb) {
  _hotTimeClaimCb = std::move(cb);
  send("event/hot_time_get", {{"event_id", eventId}}, AfterGetHotTimeReward);
}

}  // namespace EventHotTimeLogic
