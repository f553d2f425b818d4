/*
 * Drops a pooled copy of a unit's figure to a point below it, spinning and gaining speed on the
 * way. DropRagdoll takes a copy and InitRagdoll resets all that an earlier fall left on it;
 * onUpdate then moves it until it arrives and pools itself.
 */
#include "game/combat/scene/CombatUnitRagdoll.h"

#include "base/Random.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/scene/PrefabPool.h"

namespace {

const engine::ComponentType<CombatUnitRagdoll> type("CombatUnitRagdoll");
const std::string PrefabKey = "Combat/unit_ragdoll_prefab";

// In units and seconds.
constexpr float StartSpeed = 5;
constexpr float MaxSpeed = 30;
constexpr float Acceleration = 10;
constexpr float FallHeight = 5;

PrefabPool<CombatUnitRagdoll> ragdollQueue;

}  // namespace

void CombatUnitRagdoll::DropRagdoll(const CombatUnit& base_unit) {
  // The unit must still have its view here, since figure, place and scale are read from it.
  if (auto* ragdoll = ragdollQueue.take(PrefabKey)) ragdoll->InitRagdoll(*base_unit.unitView->m_skelAnim);
}

void CombatUnitRagdoll::InitRagdoll(const engine::Skeleton& original) {
  auto& skeleton = *object().get<engine::Skeleton>();
  skeleton.setFigure(original.figure());
  if (skeleton.hasAnimation("damage")) skeleton.play(0, "damage", false);
  object().position = original.object().worldPosition();
  object().scale = original.object().scale;
  object().rotation = 0;
  object().setActive(true);
  // From (2, 1) the end lies at height -4, with x between 0.5 and 2.5.
  end_pos = object().position.xy() + engine::Vec2{Random::shared().range(-1.5f, 0.5f), -FallHeight};
  spin_spd = static_cast<float>(Random::shared().range(-180, 180));
  cur_spd = StartSpeed;
}

void CombatUnitRagdoll::onUpdate() {
  if (cur_spd < MaxSpeed) cur_spd += static_cast<float>(engine::Clock::delta()) * Acceleration;
  const engine::Vec2 way = end_pos - object().position.xy();
  const float step = cur_spd * CombatMain::gameDeltaTime();
  // Arrival is tested before the division below, so a remaining way of zero length is never
  // divided by.
  if (step >= way.length()) return ragdollQueue.put(PrefabKey, *this);
  object().position += engine::Vec3{way.x, way.y} * (step / way.length());
  object().rotation += spin_spd * CombatMain::gameDeltaTime();
}
