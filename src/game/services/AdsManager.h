#pragma once

#include "base/Callback.h"
#include "base/Enum.h"

namespace AdsManager {

NAMED_ENUM(AdType, Gacha, ShopInApp);

/// Plays a rewarded ad. A player who has had the ads removed gets `successCb` at once.
void Show(AdType adType, Callback<> successCb, Callback<> failCb = {});

}  // namespace AdsManager
