#pragma once

#include "base/Json.h"

namespace sandbox {

class Call;

/// The player's period mission as a row of the event list.
Json periodMissionEvent(Call& call);

}  // namespace sandbox
