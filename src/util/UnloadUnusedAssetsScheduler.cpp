#include "util/UnloadUnusedAssetsScheduler.h"

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "util/Log.h"

namespace UnloadUnusedAssetsScheduler {
namespace {

constexpr double UnloadInterval = 300;

engine::RoutineHandle schedule;

engine::Routine unloadForever() {
  for (;;) {
    engine::Assets::unloadUnused();
    Log::i("Unloaded the unused assets");
    co_await engine::seconds(UnloadInterval);
  }
}

}  // namespace

void start() {
  if (!schedule.isRunning()) schedule = engine::startRoutine(unloadForever());
}

}  // namespace UnloadUnusedAssetsScheduler
