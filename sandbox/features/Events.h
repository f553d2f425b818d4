#pragma once

#include <cstdint>
#include <string_view>

#include "base/Json.h"

namespace sandbox {

class Call;

/// The factor of the boost of that type (a `boost_model` type such as "ReturnMagiciteBonus") that runs now; 1 for none.
double eventBoost(Call& call, std::string_view boostType);
/// The event dungeon's row of the event list while it runs for the player; null otherwise.
Json dungeonEvent(Call& call);
/// A row of the event list, for everyone, shown from `viewStart` to `viewEnd`.
Json eventRow(int id, std::string_view type, int contentId, int64_t start, int64_t end, int64_t viewStart,
              int64_t viewEnd);
/// One that is shown while it runs.
inline Json eventRow(int id, std::string_view type, int contentId, int64_t start, int64_t end) {
  return eventRow(id, type, contentId, start, end, start, end);
}

}  // namespace sandbox
