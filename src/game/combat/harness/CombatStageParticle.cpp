/*
 * Plays a burst of loot that stands still for half a second, then flies in a straight line to its
 * target and goes back to the pool. PlayStageParticle takes and dresses the burst, and Fly moves
 * it and returns it.
 */
#include "game/combat/harness/CombatStageParticle.h"

#include "control/resource/AssetLoading.h"
#include "engine/core/Clock.h"
#include "engine/world/ComponentType.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/PrefabPool.h"
#include "game/options/GameOptionManager.h"

namespace {

constexpr auto PrefabKey = "Combat/fx_metal_burst";
// In seconds.
constexpr double BurstTime = 0.5;
constexpr double FlightTime = 0.4;

const engine::ComponentType<CombatStageParticle> componentType("CombatStageParticle");
PrefabPool<CombatStageParticle> pool{ResourceManager::loadPrefab};

}  // namespace

void CombatStageParticle::PlayStageParticle(Type type, engine::Vec3 position, engine::Vec3 destPos,
                                            const BBNumber& amount, bool isBuff) {
  if (!GameOptionManager::IsCombatFxOn() || amount <= 0) return;
  auto* burst = pool.take(PrefabKey, *CombatMain::instance->m_etcObjLayer);
  if (!burst) return;
  // Its children are named for the numbers of the types.
  for (const auto& kind : burst->object().children()) {
    // A pooled burst may have shown another type before, so every child is set again. Magicite
    // turns on the child "2" and turns off the others.
    kind->setActive(kind->name == std::to_string(static_cast<int>(type)));
    engine::resolve(*kind, "buff").setActive(isBuff);
  }
  burst->object().setActive(true);
  burst->startRoutine(burst->Fly(position, destPos));
}

engine::Routine CombatStageParticle::Fly(engine::Vec3 position, engine::Vec3 destPos) {
  object().setWorldPosition(position);
  co_await engine::seconds(BurstTime);
  // After 0.1 seconds the burst is a quarter of the way. The loop ends before the fraction reaches
  // 1, so the last position drawn lies just short of the target.
  for (double flown = 0; flown < FlightTime; flown += engine::Clock::delta()) {
    object().setWorldPosition(engine::lerp(position, destPos, static_cast<float>(flown / FlightTime)));
    co_await engine::nextFrame();
  }
  pool.put(PrefabKey, *this);
}
