/*
 * Lends out effect objects by prefab key and takes them back. PlayFx reuses a free object or
 * instantiates one, lists it as playing, places it and starts it; the effect itself calls
 * EndEffect when its time is up. The static functions share one file-wide state, which starts
 * afresh whenever a manager is attached.
 */
#include "game/combat/scene/CombatEffectManager.h"

#include <set>

#include "engine/core/Console.h"
#include "engine/world/ComponentType.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/CombatFxObject.h"
#include "game/combat/scene/PrefabPool.h"
#include "game/data/combat/CombatSkillModel.h"
#include "game/options/GameOptionManager.h"

namespace {

const engine::ComponentType<CombatEffectManager> type("CombatEffectManager");

struct State {
  Handle<CombatEffectManager> instance;
  PrefabPool<CombatFxObject> effControlDict;
  std::vector<Handle<CombatFxObject>> usingList;
  // Keeps a missing prefab from being reported again on every attempt to play it.
  std::set<std::string> missingKeys;
} state;

CombatFxObject* GetEffectObject(const std::string& key) {
  if (auto* pooled = state.effControlDict.takeFree(key)) return pooled;
  const auto prefab = engine::Prefab::find(key);
  if (!prefab) {
    if (state.missingKeys.insert(key).second) engine::Console::defect("Missing effect " + key);
    return nullptr;
  }
  engine::Object& made = prefab->instantiate(state.instance->object(), false);
  auto* effect = made.get<CombatFxObject>();
  // A prefab without the component gets a plain one, so it still ends by time and returns to the
  // pool.
  if (!effect) effect = &made.add<CombatFxObject>();
  effect->key = key;
  return effect;
}

}  // namespace

bool CombatEffectManager::isInit() { return bool(state.instance); }

void CombatEffectManager::onAttached() { state = {this}; }

void CombatEffectManager::PlayFx(const std::string& key, engine::Vec3 position, float scale, int dir,
                                 Morvek::Attribute attribute, engine::Object* parent) {
  if (!isInit() || !GameOptionManager::IsCombatFxOn()) return;
  CombatFxObject* effect = nullptr;
  // The pointer stays null unless the lookup runs to its end, and then nothing is listed or
  // played.
  engine::guarded(key, [&] { effect = GetEffectObject(key); });
  if (!effect) return;
  state.usingList.emplace_back(effect);
  engine::Object& holder = parent ? *parent : state.instance->object();
  // A pooled object may still hang under the parent of its last use. The world position is set
  // after this, since it depends on the parent.
  if (effect->object().parent() != &holder) effect->object().setParent(holder);
  effect->object().setWorldPosition(position);
  effect->Play(scale, dir, attribute);
}

void CombatEffectManager::PlayFx(const CombatSkillEffectModel& effModel, const CombatUnit& caster,
                                 const CombatUnit& target) {
  if (effModel.fx_res.empty()) return;
  const CombatUnitInfo& info = *target.unit_info;
  // Monsters get a flat 2; for others the unit's own scale counts, so 1.5 gives 1.5 * 1.3 = 1.95.
  const float scale =
      info.isNormalMonster() || info.isBossMonster() ? DEFAULT_MONSTER_FX_SCALE : info.m_scale * DEFAULT_PVP_FX_SCALE;
  const auto attribute = caster.unit_info->m_unitAttribute;
  PlayFx(effModel.fx_res, target.GetFxPos(effModel.effPos), scale, static_cast<int>(caster.unit_dir), attribute);
}

void CombatEffectManager::EndEffect(CombatFxObject& eff) {
  // Entries whose effect has been destroyed are dropped on the same pass.
  std::erase_if(state.usingList, [&](const auto& playing) { return !playing || playing == &eff; });
  state.effControlDict.put(eff.key, eff);
}

void CombatEffectManager::ResetCombatEffect() {
  // The list is emptied before the loop because EndEffect erases from it, which would invalidate
  // the iteration.
  for (const auto& effect : std::exchange(state.usingList, {})) {
    if (effect) EndEffect(*effect);
  }
}

void CombatEffectManager::AttachToEffectLayer(engine::Object& object) { object.setParent(state.instance->object()); }

engine::Vec3 CombatEffectManager::getWorldPosFromMouse() { return CombatMain::cameraManager()->GetStagePosFromMouse(); }
