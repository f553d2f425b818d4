/*
 * Turns draw weights into percentages, one result for each input weight and in the same order.
 */
#include "view/event/minigame/RewardRates.h"

#include <numeric>

namespace RewardRates {

Rates mining(const std::vector<int>& specialViewWeights, const std::vector<int>& specialWeights,
             const std::vector<int>& normalWeights) {
  Rates rates;
  for (const int view : specialViewWeights) rates.special.push_back(static_cast<float>(view) / TOTAL_WEIGHT * 100.f);
  const float special = static_cast<float>(std::accumulate(specialWeights.begin(), specialWeights.end(), 0));
  const float normal = static_cast<float>(std::accumulate(normalWeights.begin(), normalWeights.end(), 0));
  // With special weights summing to 200 and normal weights 1 and 3, the results are 1 / 4 * 0.98 *
  // 100 = 24.5 and 73.5.
  for (const int weight : normalWeights) {
    rates.normal.push_back(
        normal == 0 ? 0.f : static_cast<float>(weight) / normal * ((TOTAL_WEIGHT - special) / TOTAL_WEIGHT) * 100.f);
  }
  return rates;
}

}  // namespace RewardRates
