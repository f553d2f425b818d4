#pragma once

#include <vector>

/// The chances that the quarry's draw shows, in percent, in single precision as the player reads them.
namespace RewardRates {

constexpr float TOTAL_WEIGHT = 10000;

struct Rates {
  std::vector<float> special;
  std::vector<float> normal;
};

/// The special finds show their `view_weight` out of 10000; the normal ones share what the specials' real weights
/// leave, in proportion to their own weights. Normal weights that sum to 0 show 0.
Rates mining(const std::vector<int>& specialViewWeights, const std::vector<int>& specialWeights,
             const std::vector<int>& normalWeights);

}  // namespace RewardRates
