/*
 * Draws every number from `next()`, which steps and mixes one 64-bit state, so the order of calls
 * decides the values.
 */
#include "base/Random.h"

Random& Random::shared() {
  static Random random;
  return random;
}

// SplitMix64.
uint64_t Random::next() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

double Random::unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Subtracted in 64 bits: from INT_MIN to INT_MAX is 4294967295, beyond `int`.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(next() % span));
}

float Random::range(float min, float max) { return min + (max - min) * (static_cast<float>(next() >> 40) * 0x1p-24f); }
