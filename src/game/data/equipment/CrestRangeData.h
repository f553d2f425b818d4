#pragma once

#include <algorithm>

/// The span of the values that the crests of one stat can have.
struct CrestRangeData {
  static constexpr float Unset = 10000;

  float minValue = Unset;
  float maxValue = -Unset;
  // Only for the threat crests of equipment, which come with either sign.
  float minOverZero = Unset;
  float maxUnderZero = -Unset;

  void include(float value) {
    minValue = std::min(minValue, value);
    maxValue = std::max(maxValue, value);
  }
};
