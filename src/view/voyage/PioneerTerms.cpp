/*
 * Turns the two pioneer constants, raised by the player's research, from fractions into
 * percentages.
 */
#include "view/voyage/PioneerTerms.h"

#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/PlayerDataSet.h"

namespace PioneerTerms {

// The research is applied before scaling: a result of 0.02 is returned as 2.
BBNumber perMinute() {
  const BBNumber base = PlayerDataSet::getReturnConstModel()->pioneer_per_min;
  return FeatureTypeManager::getResultValue(FeatureType::IncPioneerSpeed, base) * 100;
}

BBNumber cap() {
  const BBNumber base = PlayerDataSet::getReturnConstModel()->max_pioneer_percent;
  return FeatureTypeManager::getResultValue(FeatureType::IncPioneerMax, base) * 100;
}

}  // namespace PioneerTerms
