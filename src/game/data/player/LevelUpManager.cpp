/*
 * Adds up level costs one at a time and notes each milestone that the player's mana covers.
 */
#include "game/data/player/LevelUpManager.h"

#include "game/data/player/PlayerResource.h"
#include "game/data_set/PlayerDataSet.h"

LevelUpManager::MultiReinforce LevelUpManager::getMaxMultiReinforce(int level) {
  const BBNumber mana = PlayerDataSet::playerResource()->mana();
  MultiReinforce found;
  BBNumber total;
  int milestone = 10;
  int step = 10;
  // A pass begins only if mana covers the first `taken` levels, so reaching 10 proves ten are
  // affordable.
  for (int taken = 0; mana >= total; ++taken) {
    total += BBNumber(10) * BBNumber::Pow(1.05f, level + taken);
    total.gameRounding();
    if (taken < milestone) continue;

    found.count = milestone;
    found.totalCost = total;
    if (milestone == 50) found.costAt50 = total;
    milestone += step;
    if (milestone == 10 * step) step *= 10;
  }
  return found;
}
