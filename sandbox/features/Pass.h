#pragma once

#include "base/Json.h"

namespace sandbox {

class Call;

/// The event that governs the season pass: it runs week after week.
Json seasonPassEvent(Call& call);
/// A claimed daily or weekly mission raises the season pass by the score that its table gives it.
void scoreSeasonPass(Call& call, int missionId);

}  // namespace sandbox
