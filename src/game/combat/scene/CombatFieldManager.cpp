/*
 * Swaps the battle's field without losing the unit layers hung inside it. A request notes its key,
 * waits a frame, and loads only if it is still the one wanted; the old field goes after the new
 * one has loaded.
 */
#include "game/combat/scene/CombatFieldManager.h"

#include "engine/world/ComponentType.h"
#include "engine/world/Layers.h"
#include "game/combat/scene/ScenePart.h"

namespace {

const engine::ComponentType<CombatFieldManager> type("CombatFieldManager");

}  // namespace

engine::Routine CombatFieldManager::LoadFieldObject(std::string shipKey, Handle<engine::Object> playerUnitLayer,
                                                    Handle<engine::Object> enemyUnitLayer) {
  // Noted before any return, so even a request for the field already showing cancels another one
  // that is waiting.
  m_wantedKey = shipKey;
  if (shipKey.empty()) ResetField();
  if (isShowing(shipKey)) co_return;
  // The manager may be destroyed during the wait, so this handle is tested before any member is
  // read.
  const Handle<CombatFieldManager> self = this;
  co_await engine::nextFrame();
  // The latest request has the last word, and the layers must still be there to be moved.
  const bool isWanted = self && shipKey == m_wantedKey && !isShowing(shipKey) && playerUnitLayer && enemyUnitLayer;
  auto* loaded = isWanted ? loadScenePart<CombatFieldObject>(shipKey, object()) : nullptr;
  if (!loaded) co_return;
  ResetField();
  curShipKey = shipKey;
  combatFieldObj = loaded;
  _unitLayers = {playerUnitLayer, enemyUnitLayer};
  loaded->LoadSuccessCallback(*playerUnitLayer, *enemyUnitLayer);
}

// A field that something else has destroyed counts as gone.
bool CombatFieldManager::isShowing(const std::string& shipKey) const {
  return shipKey.empty() || (combatFieldObj && shipKey == curShipKey);
}

void CombatFieldManager::ResetField() {
  // The layers must leave the field before it is destroyed, or they would go down with it as its
  // children.
  for (const auto& layer : std::exchange(_unitLayers, {})) {
    if (layer) layer->setParent(object());
  }
  curShipKey.clear();
  if (const auto old = std::exchange(combatFieldObj, nullptr)) old->object().destroy();
}

void CombatFieldManager::SetLayerMask(std::string_view layerName) {
  if (combatFieldObj) combatFieldObj->object().layer = engine::Layers::id(layerName);
}
