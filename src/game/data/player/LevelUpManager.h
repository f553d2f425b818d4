#pragma once

#include "base/BBNumber.h"

namespace LevelUpManager {

struct MultiReinforce {
  int count = 0;
  /// Each is the cost of one level more than its count.
  BBNumber totalCost;
  BBNumber costAt50;
};

/// How many level-ups from `level` on the player's mana pays for, rounded down to 10, 20 ... 100, 200 ... 1000, 2000
/// ... Nothing in the game calls it.
MultiReinforce getMaxMultiReinforce(int level);

}  // namespace LevelUpManager
