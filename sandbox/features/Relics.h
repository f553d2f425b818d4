#pragma once

#include "sandbox/core/Call.h"

namespace sandbox {

/// Adds a found piece (1 to 5) to the player's relic; answers whether he had it already.
bool addRelicPiece(Call& call, int relicId, int piece);

}  // namespace sandbox
