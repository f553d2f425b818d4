/*
 * Loads backgrounds by key and swaps them, keeping the old one until the new one is there.
 */
#include "game/combat/scene/CombatBgManager.h"

#include "engine/world/ComponentType.h"
#include "engine/world/Layers.h"
#include "game/combat/scene/ScenePart.h"

namespace {

const engine::ComponentType<CombatBgManager> type("CombatBgManager");

}  // namespace

engine::Routine CombatBgManager::loadBgObject(std::string key) {
  // Noted before the early return, so that an empty key or the current one also cancels a request
  // still waiting.
  m_wantedKey = key;
  if (key.empty()) ResetBg();
  if (isShowing(key)) co_return;
  // The manager may be destroyed during the wait, so this handle is tested before any member is
  // read.
  const Handle<CombatBgManager> self = this;
  co_await engine::nextFrame();
  // The latest request has the last word.
  const bool isWanted = self && key == m_wantedKey && !isShowing(key);
  auto* loaded = isWanted ? loadScenePart<CombatBgObject>(key, object()) : nullptr;
  if (!loaded) co_return;
  ResetBg();
  curResKey = key;
  bgObject = loaded;
}

// A background that something else has destroyed counts as gone.
bool CombatBgManager::isShowing(const std::string& key) const { return key.empty() || (bgObject && key == curResKey); }

void CombatBgManager::ResetBg() {
  curResKey.clear();
  if (const auto old = std::exchange(bgObject, nullptr)) old->object().destroy();
}

void CombatBgManager::SetLayerMask(std::string_view layerName) {
  if (bgObject) bgObject->object().layer = engine::Layers::id(layerName);
}
