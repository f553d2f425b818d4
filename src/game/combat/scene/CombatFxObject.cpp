/*
 * Runs one pooled effect from Play to its return. Play sets up everything that may differ from the
 * last use, notes the end time and shows the object; onUpdate hands it back to the manager once
 * that time has passed. The attribute variant recolours its renderers first and then follows the
 * same path.
 */
#include "game/combat/scene/CombatFxObject.h"

#include "engine/core/Clock.h"
#include "engine/world/Catalog.h"
#include "engine/world/ComponentType.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatEffectManager.h"

namespace {

const engine::ComponentType<CombatFxObject> type("CombatFxObject");
const engine::ComponentType<CombatFxAttributeObject> attributeType("CombatFxAttributeObject");

}  // namespace

void CombatFxObject::configure(const Json& json) {
  for (const Json& path : json["optional"]) m_optObjList.push_back(engine::linkedObject(object(), path));
  m_groundObjRenderer = engine::linkedAll<engine::Renderer>(object(), json["ground"]);
}

void CombatFxObject::Play(float scale, int dir, Morvek::Attribute) {
  AdjustGroundOrder(CombatMain::IsStageMode());
  for (auto* optional : m_optObjList) optional->setActive(CombatMain::testHighQualityMode);
  end_time = engine::Clock::time() + LifeTime;
  // A negative width mirrors the effect: scale 2 with -1 gives (-2, 2). Any other direction leaves
  // it unmirrored.
  object().scale = {dir == -1 ? -scale : scale, scale};
  object().setActive(true);  // particles and timelines start when they are shown
}

void CombatFxObject::onUpdate() {
  // Started at 10, it ends on the first update at 12 or later. Without a key there is no pool to
  // return to, so such an effect is left alone.
  if (end_time <= engine::Clock::time() && !key.empty()) CombatEffectManager::EndEffect(*this);
}

/// On a stage the enemies fly behind the vessel, and so does what lies at their feet.
void CombatFxObject::AdjustGroundOrder(bool isStage) {
  for (auto* renderer : m_groundObjRenderer) {
    // Both cases write both values, since a pooled object may carry those of another mode.
    renderer->sortingLayer = isStage ? engine::SortingLayer::field_back : engine::SortingLayer::field_ground;
    renderer->sortingOrder = isStage ? -1 : 1;
  }
}

void CombatFxAttributeObject::configure(const Json& json) {
  CombatFxObject::configure(json);
  attributeParticleList = engine::linkedAll<engine::Renderer>(object(), json["tinted"]);
  for (const auto& [attribute, color] : engine::membersOf(json["colors"])) {
    colorDict[engine::enumOf<Morvek::Attribute>(attribute)] = engine::colorOf(color).withAlpha(1);
  }
}

void CombatFxAttributeObject::Play(float scale, int dir, Morvek::Attribute attribute) {
  // Done before the base shows the object, so its particles start in the new colour and not in
  // that of the previous caster.
  for (auto* renderer : attributeParticleList) renderer->color = valueOr(colorDict, attribute);
  CombatFxObject::Play(scale, dir, attribute);
}
