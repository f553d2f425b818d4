/*
 * Runs one frame as a fixed sequence of clock, signals, component hooks, routines and removals,
 * and keeps the count of built screens on which `QuietWork` relies.
 */
#include "engine/core/Frame.h"

#include <array>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"

namespace engine::Frame {
namespace {

bool isScreenBuilt = false;
int64_t screensBuilt = 0;
bool isInStep = false;

}  // namespace

Signal<>& on(Phase phase) {
  static std::array<Signal<>, 3> signals;
  return signals.at(static_cast<size_t>(phase));
}

void step(double elapsed) {
  // Puts back the former value, not false, so a nested step leaves the outer one marked as
  // running, and an exception cannot leave the flag set.
  const struct Stepping {
    bool was = std::exchange(isInStep, true);
    ~Stepping() { isInStep = was; }
  } stepping;
  Clock::advance(elapsed);
  on(Phase::Begin)();
  FrameHooks::run(&Component::onUpdate, FrameHook::Update);
  RoutineHost::resumeDue(false);
  on(Phase::Animate)();
  FrameHooks::run(&Component::onAnimate, FrameHook::Animate);
  FrameHooks::run(&Component::onLateUpdate, FrameHook::LateUpdate);
  RoutineHost::resumeDue(true);
  // Comes after the hooks and routines, so what they destroy stays in the tree until they have all
  // run.
  Object::removeDestroyed();
  on(Phase::End)();
}

bool isStepping() { return isInStep; }

void noteScreenBuilt() {
  isScreenBuilt = true;
  ++screensBuilt;
}

void noteScreenBuiltUnseen() { ++screensBuilt; }

void noteDrawn() { isScreenBuilt = false; }

int64_t builtScreenCount() { return screensBuilt; }

bool QuietWork::isDue(double now, bool isPointerDown) {
  const bool isBuilt = std::exchange(_screensSeen, screensBuilt) != screensBuilt;
  _isOwed |= isBuilt;
  // A screen built at 10 s with the finger down until 10.4 s makes the work due from about 11.4 s.
  if (isBuilt || isPointerDown) _quietSince = now;
  if (!_isOwed || now - _quietSince < QuietSeconds) return false;
  _isOwed = false;
  return true;
}

bool hasBuiltScreen() { return isScreenBuilt; }

}  // namespace engine::Frame
