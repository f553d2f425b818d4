/*
 * Shapes progress by a formula for each ease. The ends are settled before the choice, so every
 * ease gives exactly 0 and 1 there, and the Out forms are mostly built from the way that remains.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Dips below 0 before it rises: at 0.5 it gives about -0.09.
float inBack(float t) { return t * t * (2.70158f * t - 1.70158f); }

float outBounce(float t) {
  // Each hop is a parabola with its lowest point at middle. They meet at 1: at 4/11 the first
  // gives 7.5625 * 16/121 = 1, and the second 0.25 + 0.75.
  const auto hop = [t](float middle, float low) { return 7.5625f * (t - middle) * (t - middle) + low; };
  if (t < 4 / 11.f) return hop(0, 0);
  if (t < 8 / 11.f) return hop(6 / 11.f, 0.75f);
  if (t < 10 / 11.f) return hop(9 / 11.f, 0.9375f);
  return hop(21 / 22.f, 0.984375f);
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      // The jump to 1 comes from the check above, once progress is complete.
      return 0;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::InOutSine:
      return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack:
      return inBack(t);
    case Ease::OutBack:
      return 1 - inBack(rest);
    case Ease::OutElastic:
      return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * Pi / 3);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::OutSine:
      return std::sin(Pi * t / 2);
  }
  return t;
}

}  // namespace engine
