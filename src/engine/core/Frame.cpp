#include "engine/core/Frame.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"

namespace engine::Frame {
namespace {

bool isScreenBuilt = false;

}  // namespace

Signal<>& on(Phase phase) {
  static std::array<Signal<>, 3> signals;
  return signals.at(static_cast<size_t>(phase));
}

void step(double elapsed) {
  isScreenBuilt = false;
  Clock::advance(elapsed);
  on(Phase::Begin)();
  FrameHooks::run(&Component::onUpdate);
  RoutineHost::resumeDue(false);
  on(Phase::Animate)();
  FrameHooks::run(&Component::onAnimate);
  FrameHooks::run(&Component::onLateUpdate);
  RoutineHost::resumeDue(true);
  Object::removeDestroyed();
  on(Phase::End)();
}

void noteScreenBuilt() { isScreenBuilt = true; }

bool hasBuiltScreen() { return isScreenBuilt; }

}  // namespace engine::Frame
