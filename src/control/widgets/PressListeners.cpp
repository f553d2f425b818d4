/*
 * Runs a routine from press to release: one tells a long press from a tap, the other repeats an
 * action.
 */
#include "control/widgets/PressListeners.h"

PointerListener::PointerListener(ui::Node node) : View(node) {
  const ui::Button button = node;
  button.onPress(this, [this] { startRoutine(waitForHold()); });
  button.onRelease(this, &PointerListener::stopAllRoutines);
  button.onClick(this, [this] {
    // Reading the flag also clears it, so a hold swallows one click at most.
    if (!std::exchange(_wasHeld, false)) _onClick();
  });
}

void PointerListener::init(float delay, Callback<> onClick, Callback<> onHold) {
  _delay = delay;
  _onClick = std::move(onClick);
  _onHold = std::move(onHold);
}

engine::Routine PointerListener::waitForHold() {
  // Clears what an earlier hold left behind if no click followed it.
  _wasHeld = false;
  co_await engine::realSeconds(_delay);
  _wasHeld = true;
  _onHold();
}

DownListener::DownListener(ui::Node node) : View(node) {
  const ui::Button button = node;
  button.onPress(this, [this] { startRoutine(repeat()); });
  button.onRelease(this, &DownListener::stop);
}

void DownListener::init(float waitDelay, float activeDelay, Callback<> action, Callback<> releaseAction) {
  _waitDelay = waitDelay;
  _activeDelay = activeDelay;
  _action = std::move(action);
  _releaseAction = std::move(releaseAction);
}

void DownListener::stop() {
  stopAllRoutines();
  // The flag falls before the callback runs, so a release and then a disable report one press
  // once.
  if (std::exchange(_isDown, false)) _releaseAction();
}

engine::Routine DownListener::repeat() {
  _isDown = true;
  _action();
  co_await engine::seconds(_waitDelay);
  // With the default delays the action runs at about 0, 0.6, 0.7 and 0.8 seconds.
  while (_isDown) {
    _action();
    co_await engine::seconds(_activeDelay);
  }
}
