#pragma once

#include "base/Callback.h"
#include "game/data/player/PlayerPush.h"

namespace PushLogic {

/// Registers the device's push token, if it has one.
void Update();
void SetIsPush(PushDataSet::Contents contents, bool isPush, Callback<> cb = {});

}  // namespace PushLogic
