/*
 * The by-value parameter lives in the coroutine's frame, which owns the object until the next
 * frame.
 */
#include "game/combat/rules/FrameKeeper.h"

#include "engine/core/Routine.h"

namespace {

engine::Routine hold([[maybe_unused]] std::shared_ptr<const void> object) { co_await engine::nextFrame(); }

}  // namespace

void keepForThisFrame(std::shared_ptr<const void> object) {
  if (object) engine::startRoutine(hold(std::move(object)));
}
