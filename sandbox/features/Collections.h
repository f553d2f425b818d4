#pragma once

#include "base/Json.h"

namespace sandbox {

class Call;

/// Works out how far each relationship may rise with the player's heroes. Returns those that changed.
Json updateRelationships(Call& call);
/// Counts a new piece into its collection. Returns the player's record of that.
Json collectPiece(Call& call, int collectionId);

}  // namespace sandbox
