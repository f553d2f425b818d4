#include "util/UnloadUnusedAssetsScheduler.h"

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "util/Log.h"

namespace UnloadUnusedAssetsScheduler {
namespace {

constexpr double UnloadInterval = 300;

engine::RoutineHandle schedule;

engine::Routine unloadAfter(double delay) {
  co_await engine::seconds(delay);
  engine::Assets::unloadUnused();
  Log::i("Unloaded the unused assets");
}

engine::Routine unloadForever(double firstDelay) {
  for (double delay = firstDelay;; delay = UnloadInterval) co_await unloadAfter(delay);
}

}  // namespace

void start() {
  if (!schedule.isRunning()) schedule = engine::startRoutine(unloadForever(0));
}

void ManualUnload() {
  schedule.stop();
  schedule = engine::startRoutine(unloadForever(UnloadInterval));
  engine::startRoutine(unloadAfter(1));
}

}  // namespace UnloadUnusedAssetsScheduler
