#pragma once

#include <cstdint>
#include <string_view>

#include "base/Json.h"

namespace sandbox {

class Call;

/// How often the player has ever done the deed, or the level reached.
int64_t totalCount(Call& call, std::string_view objective);
/// Adds a row to one list of the reply's mission block, such as "can_clear_bingo_list".
void addToMissionBlock(Call& call, std::string_view list, Json row);

}  // namespace sandbox
