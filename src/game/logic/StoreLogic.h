#pragma once

#include "base/Callback.h"

namespace StoreLogic {

void BuyCash(int value, Callback<> cb);

}  // namespace StoreLogic
