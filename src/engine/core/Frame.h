#pragma once

#include "engine/core/Signal.h"

/// The frame loop. A window calls `step` from its timer; tests and the driver call it by hand.
namespace engine::Frame {

/// Moments of a frame at which the engine's own services, which are no scene objects, do their work.
enum class Phase {
  Begin,    // before the updates: finished loads and replies are handed over
  Animate,  // after the routines, before `Component::onAnimate`: tweens and layout animations
  End,      // after the destroyed objects are gone
};

Signal<>& on(Phase phase);

/// Runs one frame, `elapsed` real seconds after the last. Draws nothing.
void step(double elapsed);

}  // namespace engine::Frame
