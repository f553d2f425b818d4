/*
 * Declares the request that restores one relic and reports through cb.
 */
#pragma once

#include "base/Callback.h"

namespace RelicLogic {

void restore(int relicId, Callback<> cb);

}  // namespace RelicLogic
