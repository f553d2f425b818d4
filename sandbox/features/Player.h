#pragma once

#include <cstdint>

#include "base/Json.h"

namespace sandbox {

class Call;

/// Starts a timed buff or makes it last longer. Returns the player's record of it.
Json& extendBuff(Call& call, int buffId, int64_t seconds);

}  // namespace sandbox
