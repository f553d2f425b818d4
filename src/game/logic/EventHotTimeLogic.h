/*
 * Declares the request that claims an event's hot time reward.
 */
#pragma once

#include "base/Callback.h"

namespace EventHotTimeLogic {

void GetHotTimeReward(int eventId, Callback<> cb);

}  // namespace EventHotTimeLogic
