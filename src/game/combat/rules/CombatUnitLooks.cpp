/*
 * Ties a fighter to the view that shows it. A set-up keeps the current view if it still fits;
 * otherwise it gives that view back and obtains one by the prefab key in `unit_info`, and
 * `BindView` then links unit and view in both directions. `unitView` stays null when none can be
 * obtained, so facing, effect positions and floating texts check it before they use it.
 */
#include "base/Random.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/scene/SDManager.h"
#include "game/combat/scene/StageCell.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/logic/CaptainLogic.h"

void CombatUnit::InitUnitView() {
  if (KeepsView()) {
    unitView->StopAction();
    unitView->PlayRevive();
    unitView->SetUnitRole(*this);
    RefreshDisabledState();
    return;
  }
  ReleaseView();
  ChangeState(UnitState::none);
  if (auto* view = CombatUnitView::Obtain(unit_info->m_prefabKey)) BindView(*view);
}

bool CombatUnit::KeepsView() {
  if (!unitView || unitView->m_resKey != unit_info->m_prefabKey || !IsAlive()) return false;
  // The exchange clears the flag as it reads it, so a captain change forces one rebuild even when
  // the prefab key is the same. The earlier checks return first, so the flag is spent only on a
  // view that would otherwise be kept.
  return !unit_info->isCaptain() || !std::exchange(CaptainLogic::IsCaptainChanged, false);
}

void CombatUnit::BindView(CombatUnitView& view) {
  if (const auto& captain = unit_info->m_captainCombatData) {
    SDManager::loadTargetCaptainAsset(*view.m_skelAnim, captain->playerCaptain->captainView);
  }
  unitView = &view;
  view.object().name = unit_info->m_unitName;
  view.object().setParent(*unit_group->unitLayer);
  view.object().layer = view.m_spineObj->layer = unit_group->unitLayer->layer;
  view.SetUnit(*this);
  view.SetUnitRole(*this);
  SetDir(unit_dir);
  // Monsters and bosses wake through their entry animation, or through their battle.
  if (unit_info->isHeroOrCaptain() || unit_info->m_unitType == UnitType::magicite_crystal) ChangeState(UnitState::idle);
}

void CombatUnit::ReleaseView() {
  // The member is cleared before the view's routines stop and it goes back to the queue, so
  // nothing can reach the returned view through this unit.
  const auto view = std::exchange(unitView, nullptr);
  if (!view) return;
  view->stopAllRoutines();
  CombatUnitView::ReturnToEntryQueue(*view);
}

void CombatUnit::TestCustomView(const std::string& prefabKey, StageCell& cell) {
  auto* view = CombatUnitView::Obtain(prefabKey);
  if (!view) return;
  // The old view is given up only once the new one is in hand; an unknown key leaves the unit as
  // it was.
  ReleaseView();
  BindView(*view);
  cell.DeployUnit(this);
}

void CombatUnit::SetDir(Dir dir) {
  unit_dir = dir;
  if (unitView) unitView->SetDir(static_cast<int>(dir));
}

void CombatUnit::FaceTarget(const CombatUnit* target) {
  // With no target the left group faces right and the right group faces left. At equal x the unit
  // turns left.
  const bool facesRight =
      target ? GetFxPos().x < target->GetFxPos().x : unit_group->groupSide == CombatGroup::GroupSide::left;
  SetDir(facesRight ? Dir::right : Dir::left);
}

void CombatUnit::FaceAttackableTarget() {
  if (CheckAttackAvailable(target_unit.get())) FaceTarget(target_unit.get());
}

engine::Vec3 CombatUnit::GetFxPos(Morvek::EffectPos posType) const {
  if (!unitView) return {};
  switch (posType) {
    case Morvek::EffectPos::ground:
      return GetGroundPos(false);
    case Morvek::EffectPos::ground_rand:
      return GetGroundPos(true);
    case Morvek::EffectPos::center:
      return unitView->GetCenterPos();
    case Morvek::EffectPos::center_rand:
      return unitView->GetHitPos();
    default:
      return unitView->GetPosition();
  }
}

engine::Vec3 CombatUnit::GetGroundPos(bool isRandom) const {
  // Reads `unitView` unchecked, since `GetFxPos` has already returned for a unit without a view.
  if (!unit_cell) return unitView->GetPosition();
  const auto scatter = [&] { return isRandom ? Random::shared().range(-0.25f, 0.25f) : 0; };
  return unit_cell->GetGroundPos() + engine::Vec3{scatter(), scatter()};
}

void CombatUnit::ReserveStatusFont(std::string text, StatusTextType type, bool ignoreOrder) {
  if (unitView) _texts.ReserveStatusFont(std::move(text), type, ignoreOrder);
}

void CombatUnit::PrintDmgFont(DamageTextType type, const BBNumber& amount) {
  if (unitView) _texts.PrintDmgFont(*unitView, type, amount);
}
