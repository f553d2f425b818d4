#include "game/combat/scene/CombatFieldManager.h"

#include "engine/world/ComponentType.h"
#include "engine/world/Layers.h"
#include "game/combat/scene/ScenePart.h"

namespace {

const engine::ComponentType<CombatFieldManager> type("CombatFieldManager");

}  // namespace

engine::Routine CombatFieldManager::LoadFieldObject(std::string shipKey, Handle<engine::Object> playerUnitLayer,
                                                    Handle<engine::Object> enemyUnitLayer) {
  if (shipKey.empty()) ResetField();
  if (shipKey == curShipKey) co_return;
  const Handle<CombatFieldManager> self = this;
  co_await engine::nextFrame();
  auto* loaded = self && shipKey != curShipKey ? loadScenePart<CombatFieldObject>(shipKey, object()) : nullptr;
  if (!loaded) co_return;
  ResetField();
  curShipKey = shipKey;
  combatFieldObj = loaded;
  _unitLayers = {playerUnitLayer, enemyUnitLayer};
  loaded->LoadSuccessCallback(*playerUnitLayer, *enemyUnitLayer);
}

void CombatFieldManager::ResetField() {
  for (const auto& layer : std::exchange(_unitLayers, {})) {
    if (layer) layer->setParent(object());
  }
  curShipKey.clear();
  if (const auto old = std::exchange(combatFieldObj, nullptr)) old->object().destroy();
}

void CombatFieldManager::SetLayerMask(std::string_view layerName) {
  if (combatFieldObj) combatFieldObj->object().layer = engine::Layers::id(layerName);
}
