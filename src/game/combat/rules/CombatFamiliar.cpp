/*
 * Prepares a group's familiar and lets it strike at its own pace. `UpdateFamiliarInfo` has to come
 * first, since placing the view and choosing a target both go through the group it stores. The
 * cooldown starts an animation, and the strike itself comes from the view's event, which is bound
 * to `DoAttack`.
 */
#include "game/combat/rules/CombatFamiliar.h"

#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatAura.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/FrameKeeper.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/scene/StageCell.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarEffectModel.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data_set/FacilityDataSet.h"

void CombatFamiliar::UpdateFamiliarInfo(const Familiar& familiar, CombatGroup& allyGroup) {
  const auto model = familiar.getModel();
  unit_group = &allyGroup;
  // Clears the familiar's earlier special effects before those below are applied, so they don't
  // pile up when it is updated again.
  ResetSpecialEffect();

  // The group must already have its first unit. Its attack is read once: 1000 with a rate of 0.5
  // and a bonus of 0.1 gives 600, and later changes don't reach the familiar until the next
  // update.
  const BBNumber captainAtk = allyGroup.m_unitList.at(0)->GetStat(StatType::Atk);
  familiarAtk = captainAtk * (model->damage_rate + FacilityDataSet::GetFamiliarAtkBonus());
  curAtkCooltime = baseAtkCooltime = model->atk_cooltime;
  atkSpd = static_cast<float>(model->atk_spd) * CombatUnitInfo::ATK_SPD_FACTOR *
           FacilityDataSet::GetFamiliarAtkSpdBonus().toFloat();

  for (const auto& effect : familiar.GetAvailableCombatEffectData()) ApplyCombatEffect(*effect);
  for (const auto& effect : familiar.GetAvailableGroupEffect()) allyGroup.DispatchGroupEffect(*effect);
  for (const auto& row : familiar.GetAvailableAuraList()) {
    for (const auto& aura : row->GetAuraList(*this, familiar.level)) {
      allyGroup.AddAura(aura);
      StackOnTrigger(aura);
    }
  }
}

void CombatFamiliar::CheckUpdate(const Familiar& familiar) {
  const std::string key = familiar.GetBasePrefabKey();
  if (!m_view || m_view->m_resKey != key) {
    ReturnView();
    m_view = dynamic_cast<CombatFamiliarView*>(CombatUnitView::Obtain(key));
  }
  // A view that stays is placed anew too, as the vessel may have changed.
  if (m_view) PlaceView();
}

void CombatFamiliar::PlaceView() {
  // With the crew, so that it rides and sinks with the deck.
  engine::Object& layer = *unit_group->unitLayer;
  engine::Object& object = m_view->object();
  object.name = "familiar_view";
  object.setParent(layer);
  // The spine object gets the layer as well as the view's own object, so both match the crew's.
  object.layer = m_view->m_spineObj->layer = layer.layer;
  m_view->SetFamiliarScale(1);
  if (const auto& cell = unit_group->familiarCell) m_view->SetPosition(cell->object().worldPosition());
  m_view->SetDir(static_cast<int>(Dir::right));
  m_view->SetEventAction({this, &CombatFamiliar::DoAttack});
}

void CombatFamiliar::ResetView() {
  // Holds a shared reference for the frame, so the familiar outlives this call even if its owner
  // lets go. It must be owned by a shared pointer.
  keepForThisFrame(shared_from_this());
  ReturnView();
}

void CombatFamiliar::ReturnView() {
  // The pointer is emptied before the view goes back to the queue, so a second call does nothing.
  if (const auto view = std::exchange(m_view, nullptr)) CombatUnitView::ReturnToEntryQueue(*view);
}

// With a cooldown of 2, a speed of 1 and ticks of 0.5, four updates reach 0 and the fifth attacks.
// Any overshoot is dropped, and the cooldown restarts even when no animation plays.
void CombatFamiliar::UpdateRhythm(float gameTick) {
  if (curAtkCooltime > 0) {
    curAtkCooltime -= atkSpd * gameTick;
    return;
  }
  curAtkCooltime = baseAtkCooltime;
  if (m_view && !CombatMain::combatTestMode) m_view->PlayAnim("attackOn");
}

void CombatFamiliar::DoAttack() {
  // The target is chosen as the strike lands, not when the animation starts.
  target_unit = unit_group->GetOppoTargetUnit(false).get();
  CombatMain::instance->ProcFamiliarAttack(*this, target_unit.get());
}

BBNumber CombatFamiliar::GetStat(StatType type) const { return type == StatType::Atk ? familiarAtk : 0; }
