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

/// Says that this frame built a new screen, which costs about as much as a whole frame may. So that the player sees
/// the screen no later, its drawing may show the world as the frame before drew it; the world moves on in the next.
void noteScreenBuilt();
/// Whether a screen was built since this frame began, or since the start when no frame has run yet.
bool hasBuiltScreen();

}  // namespace engine::Frame
