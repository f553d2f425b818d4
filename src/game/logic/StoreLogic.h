#pragma once

#include "base/Callback.h"

namespace StoreLogic {

/// Nothing in the game calls it.
void BuyCash(int value, Callback<> cb);

}  // namespace StoreLogic
