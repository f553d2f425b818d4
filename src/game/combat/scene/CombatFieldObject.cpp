/*
 * Binds a field's two formations and plays the loss of the vessel. Configuring finds the layers
 * and cells, and the load callback then hangs the battle's own layers under them. For a ship,
 * PlayDeadEffect only arms three callbacks and starts an animation; the animation's events then
 * drive the explosions, the units' end and the failed stage.
 */
#include "game/combat/scene/CombatFieldObject.h"

#include "base/Random.h"
#include "control/sound/SoundManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/AnimatorEventCallback.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/data_set/ContentsDataSet.h"
#include "util/ZUtil.h"

namespace {

const engine::ComponentType<CombatFieldObject> type("CombatFieldObject");
const engine::ComponentType<CombatShipObject> shipType("CombatShipObject");

std::vector<Handle<StageCell>> cellsIn(const engine::Object& layer) {
  return mapped(layer.getAllInChildren<StageCell>(), [](StageCell* cell) { return Handle(cell); });
}

}  // namespace

void CombatFieldObject::configure(const Json&) {
  playerUnitLayer = &engine::resolve(object(), "player");
  enemyUnitLayer = &engine::resolve(object(), "enemy");
  playerPosList = cellsIn(*playerUnitLayer);
  enemyPosList = cellsIn(*enemyUnitLayer);
  // Stays empty for a field without such a cell, and PlayFamiliarCellAlarm then does nothing.
  familiarCell = object().getInChildren<StageFamiliarCell>();
}

void CombatFieldObject::LoadSuccessCallback(engine::Object& playerLayer, engine::Object& enemyLayer) {
  for (StageCell* cell : object().getAllInChildren<StageCell>()) cell->init(1);
  // The parameters are the battle's layers, the members the field's own; the units move along with
  // the layer that holds them.
  playerLayer.setParent(*playerUnitLayer);
  enemyLayer.setParent(*enemyUnitLayer);
}

void CombatFieldObject::PlayFamiliarCellAlarm(bool flag) {
  if (!familiarCell) return;
  // The unlock alone decides whether the cell shows; the flag only reaches its effect.
  familiarCell->object().setActive(ContentsDataSet::IsContentsUnlock(ContentsModel::ContentsType::Raid));
  familiarCell->PlayEmptyCellEffect(flag);
}

void CombatShipObject::configure(const Json& json) {
  // The base must run too: it finds the player layer, from which the explosions take their
  // position.
  CombatFieldObject::configure(json);
  shipAnimator = engine::linked<engine::Animator>(object(), "");
  animCallback = engine::linked<AnimatorEventCallback>(object(), "");
}

void CombatShipObject::PlayHitEffect() { shipAnimator->setTrigger("hitEffect"); }

void CombatShipObject::PlayDeadEffect(CombatGroup& group) {
  // Group and callbacks are set before the trigger, because the events read them once the
  // animation runs.
  m_targetGroup = &group;
  animCallback->animEventCallback_01 = {this, &CombatShipObject::PlayBomb};
  animCallback->animEventCallback_02 = {this, &CombatShipObject::DeadEnd};
  animCallback->animEventCallback_03 = {this, &CombatShipObject::StageFailProc};
  for (const auto& unit : group.GetAliveUnitList()) unit->unitView->m_knightAnimController->PlayShockAnimation();
  shipAnimator->setTrigger("dead");
}

engine::Vec3 CombatShipObject::GetBombPos() const {
  const engine::Vec3 deck = playerUnitLayer->worldPosition();
  // The spread is up to 2 to either side of the deck, while the height grows by whole steps from
  // 0, as its bounds are integers.
  return {deck.x + Random::shared().range(-2.f, 2.f), deck.y + static_cast<float>(Random::shared().range(0, 3))};
}

void CombatShipObject::PlayBomb() {
  // The living are looked up anew at each event, so a unit that has died since is left out.
  for (const auto& unit : m_targetGroup->GetAliveUnitList()) {
    unit->SetDir(ZUtil::isHit(0.5f) ? CombatUnit::Dir::left : CombatUnit::Dir::right);
  }
  CombatEffectManager::PlayFx(CombatEffectManager::DEFAULT_BOSS_BOOM_FX, GetBombPos(), 5);
  SoundManager::playFxSound(SoundManager::SoundType::Battle, "sound/fx/sfx_bomb_01.wav");
}

void CombatShipObject::DeadEnd() {
  for (const auto& unit : m_targetGroup->GetAliveUnitList()) unit->unitView->SetDieState(true);
  CombatEffectManager::PlayFx(CombatEffectManager::DEFAULT_MONSTER_DIE_FX_01, playerUnitLayer->worldPosition());
  SoundManager::playFxSound(SoundManager::SoundType::Battle, "sound/fx/sfx_bomb_02.wav");
  // The view blends back to the stage shot while the animation goes on to its last event.
  CombatMain::cameraManager()->SetCamMode(CombatCameraManager::CamMode::Stage, 1);
}

void CombatShipObject::StageFailProc() {
  CombatMain::instance->m_playState = true;  // or the end would be ignored
  CombatMain::instance->StageClearProc(false);
}
