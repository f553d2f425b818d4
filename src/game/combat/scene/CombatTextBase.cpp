/*
 * Shows floating texts out of a pool keyed by prefab and takes them back when their animation
 * ends. Show fills in the text, fires the trigger and switches the object on; OnAnimationEnd,
 * registered as an operation under that name, puts it back.
 */
#include "game/combat/scene/CombatTextBase.h"

#include "control/resource/AssetLoading.h"
#include "engine/animation/Animator.h"
#include "engine/world/Renderers.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/PrefabPool.h"

namespace {

const auto type =
    engine::ComponentType<CombatTextBase>("CombatText").operation("OnAnimationEnd", &CombatTextBase::OnAnimationEnd);

PrefabPool<CombatTextBase> entryQueues{ResourceManager::loadPrefab};

}  // namespace

void CombatTextBase::configure(const Json&) {
  txtFont = engine::linked<engine::TextRenderer>(object(), "");
  anim = engine::linked<engine::Animator>(object(), "");
}

CombatTextBase& CombatTextBase::Show(const std::string& prefabKey, engine::Vec3 position, std::string data,
                                     std::string_view trigger) {
  auto* text =
      entryQueues.take(prefabKey, CombatMain::instance ? *CombatMain::instance->m_etcObjLayer : engine::Object::root());
  if (!text) throw Error("There is no prefab {}", prefabKey);
  // Kept because OnAnimationEnd must pool the text under the key it was taken with.
  text->_prefabKey = prefabKey;
  text->txtFont->text = std::move(data);
  text->_trigger = trigger;
  text->anim->setTrigger(trigger);
  text->object().setWorldPosition(position);
  text->object().setActive(true);
  return *text;
}

void CombatTextBase::OnAnimationEnd() {
  // Rebinding before pooling keeps the next Show from starting in this flight's state.
  anim->rebind();
  entryQueues.put(_prefabKey, *this);
}
