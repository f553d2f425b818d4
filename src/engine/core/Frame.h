#pragma once

#include <cstdint>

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
/// Whether a frame is running: what happens between two frames, such as a tap or a key, is the player's.
bool isStepping();

/// Says that a new screen was built, which costs about as much as a whole frame may. So that the player sees the
/// screen no later, the next drawing may show the world, and the moving figures of the layouts, as the frame before
/// drew them; they move on in the next. A tap builds its screen between two frames, so this holds until a frame is
/// drawn.
void noteScreenBuilt();
/// Says that a screen was built out of sight, as one made ahead of its first opening is: it uncovers nothing, so the
/// next drawing shows the world as it is, but it counts as a built screen for the work that waits for a quiet moment.
void noteScreenBuiltUnseen();
/// Whether a screen was built since the last frame was drawn.
bool hasBuiltScreen();
/// Says that a frame has been drawn.
void noteDrawn();
/// How many screens have been built since the start.
int64_t builtScreenCount();

/// Work that holds the game up for a while, such as the script engine's collection of its garbage, which otherwise
/// falls on whichever allocation finds no room: most often while the next screen is being made, where it doubles the
/// wait for the screen. It is owed once a screen has been built, and is done in the first frame after a quiet second in
/// which no screen was built and no finger was down, while the player reads what the screen shows.
class QuietWork {
 public:
  static constexpr double QuietSeconds = 1;

  /// Whether to do it in this frame, at `now` on the unscaled clock.
  bool isDue(double now, bool isPointerDown);

 private:
  int64_t _screensSeen = builtScreenCount();  // what was built before it counts for nothing
  double _quietSince = 0;
  bool _isOwed = false;
};

}  // namespace engine::Frame
