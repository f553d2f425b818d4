#pragma once

#include "base/Json.h"

namespace sandbox {

class Call;

// A captain and a preset as the client reads them. Also for made-up opponents.
Json makeCaptain(const Call& call, int playerId, int level, int grade, int awake = 0);
Json makePreset(int playerId, int presetId = 1);

}  // namespace sandbox
