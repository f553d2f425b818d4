#include "util/TickGenerator.h"

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"

namespace TickGenerator {
namespace {

engine::RoutineHandle loop;

engine::Signal<>& updater() {
  // Never destroyed, since static countdowns leave during the exit.
  static auto& signal = *new engine::Signal<>;
  return signal;
}

engine::Routine tickForever() {
  // Each wait is measured from when the last tick was due, so that the frames' lateness does not add up.
  for (double due = engine::Clock::time() + 1;; due = std::max(due + 1, engine::Clock::time())) {
    co_await engine::seconds(due - engine::Clock::time());
    updater()();
  }
}

}  // namespace

void init() {
  if (!loop.isRunning()) loop = engine::startRoutine(tickForever());
}

Id add(Callback<> callback) { return updater().add(std::move(callback)); }

void remove(Id id) { updater().remove(id); }

}  // namespace TickGenerator
