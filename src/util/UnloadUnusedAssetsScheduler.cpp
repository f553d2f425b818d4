/*
 * One endless routine watches the scaled clock and has the engine drop unused assets whenever the
 * interval has run out; the manual path shares `lastUnloadTime` with it and can start it too.
 */
#include "util/UnloadUnusedAssetsScheduler.h"

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "util/Log.h"

namespace UnloadUnusedAssetsScheduler {
namespace {

constexpr double UnloadInterval = 300;
/// The interval is looked at this often, so unloads come between 300 and 320 seconds apart.
constexpr double CheckPeriod = 20;

engine::RoutineHandle schedule;
/// On the scaled clock.
double lastUnloadTime = 0;

engine::Routine unloadWhenDue() {
  for (;;) {
    if (engine::Clock::time() - lastUnloadTime >= UnloadInterval) {
      engine::Assets::unloadUnused();
      lastUnloadTime = engine::Clock::time();
      Log::i("Unloaded the unused assets");
    }
    co_await engine::seconds(CheckPeriod);
  }
}

engine::Routine unloadInASecond() {
  co_await engine::seconds(1);
  engine::Assets::unloadUnused();
}

}  // namespace

void start() {
  if (schedule.isRunning()) return;
  // Set back by one interval so that the first look is already due: started at 5, it holds -295,
  // and 5 + 295 reaches 300.
  lastUnloadTime = engine::Clock::time() - UnloadInterval;
  schedule = engine::startRoutine(unloadWhenDue());
}

void ManualUnload() {
  engine::startRoutine(unloadInASecond());
  // Set before the delayed unload runs, so that the schedule doesn't unload as well within that
  // second.
  lastUnloadTime = engine::Clock::time();
  Log::i("Asked to unload the unused assets");
  if (!schedule.isRunning()) schedule = engine::startRoutine(unloadWhenDue());
}

}  // namespace UnloadUnusedAssetsScheduler
