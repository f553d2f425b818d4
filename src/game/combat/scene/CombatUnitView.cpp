/*
 * Binds pooled figures to combat units and drives their animation. A view comes from Obtain, or is
 * pooled ahead by CheckAndPrepare, and SetUnit then sets its handlers, animator layer, scale and
 * health bar for the unit. From there calls run both ways: the rules set triggers and flags on the
 * animator, while the animation's attack and skill events come back through ProcAttack and
 * ProcSkill. ReturnToEntryQueue undoes the binding, so that the view can serve another unit under
 * the same key.
 */
#include "game/combat/scene/CombatUnitView.h"

#include "base/Random.h"
#include "control/sound/SoundManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatUI.h"
#include "game/combat/scene/PrefabPool.h"
#include "util/Log.h"

namespace {

const engine::ComponentType<CombatUnitView> type("CombatUnitView");
const engine::ComponentType<CombatFamiliarView> familiarType("CombatFamiliarView");

PrefabPool<CombatUnitView> viewInstanceDict;

struct UnitKind {
  std::string_view animatorLayer;
  /// Drawn behind the vessel.
  bool isBehind = false;
  /// Comes in with the animator's "init" clip, whose end makes the unit idle.
  bool hasEntrance = false;
};

// Types not listed get an empty layer name, stand in front and have no entrance.
UnitKind kindOf(UnitType unitType) {
  switch (unitType) {
    case UnitType::player_captain:
      return {"player_unit"};
    case UnitType::hero:
      return {"hero_unit"};
    case UnitType::enemy_hero:
      return {"arena_enemy_unit"};
    case UnitType::magicite_crystal:
      return {"monster_unit"};
    case UnitType::monster:
      return {"monster_unit", true, true};
    case UnitType::boss:
    case UnitType::event_boss:
      return {"boss_unit", true, true};
    case UnitType::wasteland_boss:
      return {"wasteland_boss", true};
    case UnitType::guildraid_boss:
      return {"guildboss_unit", true};
    case UnitType::enemy_souldungeon:
      return {"souldungeon_enemy_unit", false, true};
    default:
      return {};
  }
}

/// Pooled views wait in the battle scene, and go with it.
engine::Object& poolParent() { return CombatMain::instance ? CombatMain::instance->object() : engine::Object::root(); }

CombatUnitView* takeOrLoad(const std::string& key) {
  CombatUnitView* view = nullptr;
  engine::guarded(key, [&] { view = viewInstanceDict.take(key, poolParent()); });
  if (view) {
    // ReturnToEntryQueue pools the view under this key, so it has to be set before the view is
    // handed out.
    view->m_resKey = key;
  } else {
    Log::e(key + " load asset is failed. check.");
  }
  return view;
}

CombatUnitView* shown(CombatUnitView* view) {
  if (view) view->object().setActive(true);
  return view;
}

float jitter(float reach) { return Random::shared().range(-reach, reach); }

}  // namespace

CombatUnitView* CombatUnitView::GetEntryFromQueue(const std::string& key) {
  return shown(viewInstanceDict.takeFree(key));
}

CombatUnitView* CombatUnitView::Obtain(const std::string& key) {
  if (auto* pooled = GetEntryFromQueue(key)) return pooled;
  return shown(takeOrLoad(key));
}

bool CombatUnitView::CheckNeedToLoad(const std::string& key) { return !viewInstanceDict.hasFree(key); }

// The list is taken by value because the routine suspends, and a reference could outlive the
// caller's list.
engine::Routine CombatUnitView::CheckAndPrepare(std::vector<std::string> keyList) {
  if (std::ranges::none_of(keyList, CheckNeedToLoad)) co_return;
  co_await engine::nextFrame();
  // Asked again for each key: a key listed twice finds the view pooled the first time round and is
  // skipped.
  for (const auto& key : keyList) {
    // A key without a prefab is reported by the unit that asks for it.
    if (!CheckNeedToLoad(key) || !engine::Prefab::find(key)) continue;
    if (CombatUnitView* view = takeOrLoad(key)) ReturnToEntryQueue(*view);
  }
}

void CombatUnitView::ReturnToEntryQueue(CombatUnitView& view) {
  viewInstanceDict.put(view.m_resKey, view);
  view.ReleaseHealthBar();
  // ProcAttack, ProcSkill and onUpdate test this, so a view without a unit calls no rules.
  view.m_combatUnit = nullptr;
  view.m_knightAnimController->ResetAnim();
  view.m_spineAnimator->rebind();
}

void CombatUnitView::configure(const Json& json) {
  m_knightAnimController = engine::linked<KnightAnimController>(object(), "");
  m_spineObj = &m_knightAnimController->object();
  m_spineAnimator = m_knightAnimController->animator;
  m_skelAnim = m_knightAnimController->skeletonAnimation;
  m_uiTransform = object().findDeep("ui_pos");
  m_centerTransform = object().findDeep("center_pos");
  isDummy = json["dummy"].asBool(false);
  if (json["sound"]) m_initSound = engine::AudioClip::find(json["sound"].text());
}

// Makes a view ready whatever its last unit left on it. The unit's info must be set, as type and
// scale are read from it.
void CombatUnitView::SetUnit(CombatUnit& unit) {
  const CombatUnitInfo& info = *unit.unit_info;
  isDummy = false;
  // PlayDie may have switched the figure off for the unit before.
  m_spineObj->setActive(true);
  m_combatUnit = &unit;
  InitKnightAnimController(info.m_unitType);
  m_skelAnim->sortingLayer =
      kindOf(info.m_unitType).isBehind ? engine::SortingLayer::field_back : engine::SortingLayer::field_unit;
  InitSpineAnimator(info.m_unitType);
  SetScale(info.m_scale);

  // On board, the crew shares the one bar of the HUD.
  ReleaseHealthBar();
  if ((info.isHero() || info.isCaptain()) && !CombatMain::IsVelkorBattle()) m_healthBar = CombatUI::Attach(unit);
  SoundManager::playRealSound(SoundManager::SoundType::Battle, m_initSound);
}

void CombatUnitView::InitKnightAnimController(UnitType unitType) {
  KnightAnimController& controller = *m_knightAnimController;
  controller.ShowAccFx(true);
  controller.atkEffAction = {this, &CombatUnitView::ProcAttack};
  controller.skillEffAction = {this, &CombatUnitView::ProcSkill};
  // Cleared first, since a pooled view may still carry the entrance handler of a unit whose kind
  // had one.
  controller.animEventHandler = nullptr;
  if (!kindOf(unitType).hasEntrance) return;
  controller.animEventHandler = {this, [this] {
                                   // The unit may have been unbound by the time the clip ends.
                                   if (m_combatUnit) m_combatUnit->ChangeState(CombatUnit::UnitState::idle);
                                 }};
}

void CombatUnitView::InitSpineAnimator(UnitType unitType) {
  engine::Animator& animator = *m_spineAnimator;
  const UnitKind kind = kindOf(unitType);
  // Comes before the weights, parameters and trigger below, which are meant for the new unit and
  // must not be reset with the old state.
  animator.rebind();
  const int ownLayer = animator.layerIndex(kind.animatorLayer);
  // The comparison gives weight 1 to the layer of the unit's kind and 0 to the others.
  for (int layer = 0; layer < animator.layerCount(); ++layer) animator.setLayerWeight(layer, layer == ownLayer);
  if (unitType == UnitType::monster) animator.setFloat("monster_init_spd", CombatMain::GetVelkorSpd());
  if (kind.hasEntrance) animator.setTrigger("init");
}

void CombatUnitView::SetScale(float scale) {
  // The sign of the x scale is the facing, so it is kept: a figure at x scale -1 given scale 1.5
  // ends at (-1.5, 1.5).
  m_spineObj->scale = {std::copysign(scale, m_spineObj->scale.x), scale};
  bound = m_skelAnim->size() * scale;
}

void CombatUnitView::ReleaseHealthBar() {
  // The handle is emptied as the bar is returned, so a second call does nothing and no bar is
  // pooled twice.
  if (const auto bar = std::exchange(m_healthBar, nullptr)) CombatUI::ReturnToEntryQueue(*bar);
}

void CombatUnitView::SetUnitRole(const CombatUnit& unit) {
  // Units other than captains pass NONE, which also replaces the role a captain may have left on a
  // pooled view.
  m_knightAnimController->SetUnitRole(unit.unit_info->isCaptain() ? unit.unit_info->m_unitRole : Morvek::Role::NONE);
}

// Changes the sign alone, so the size from SetScale stays: 0 and -1 face left, 1 faces right.
void CombatUnitView::SetDir(int dir) { m_spineObj->scale.x = std::copysign(m_spineObj->scale.x, dir < 1 ? -1.f : 1.f); }

void CombatUnitView::PlayHitAnimation(bool useHitAnimation) {
  // A figure that PlayDie switched off takes no more hits.
  if (!m_spineObj->isActiveSelf()) return;
  m_spineAnimator->setTrigger("hitEffect");
  if (useHitAnimation) m_spineAnimator->setTrigger("damage");
}

void CombatUnitView::SetDieState(bool flag) {
  if (flag) {
    // Attack, skill and the view's routines are stopped before the flag is set, so they do not run
    // on into death.
    StopAction();
    m_knightAnimController->ShowAccFx(false);
  }
  m_spineAnimator->setBool("dead", flag);
}

void CombatUnitView::PlayRevive() {
  SetDieState(false);
  m_knightAnimController->ShowAccFx(true);
}

void CombatUnitView::PlayDie(bool usingDieAnim) { usingDieAnim ? SetDieState(true) : m_spineObj->setActive(false); }

void CombatUnitView::StopAction() {
  m_knightAnimController->StopSkill();
  m_knightAnimController->StopAttack();
  stopAllRoutines();
}

engine::Vec3 CombatUnitView::GetMarkerPos(const Handle<engine::Object>& marker) const {
  // Without a marker, the point is half the figure's height above the view's position: 1 unit up
  // for a height of 2. It relies on the bound that SetScale works out.
  return marker ? marker->worldPosition() : GetPosition() + engine::Vec3{0, bound.y / 2, -0.001f};
}

engine::Vec3 CombatUnitView::GetHitPos() const {
  // The reach is a fifth of the size, at most 0.5 either way: a width of 2 gives up to 0.4, and
  // from 2.5 on it stays at 0.5.
  const auto across = [](float size) { return jitter(std::clamp(0.2f * size, 0.f, 0.5f)); };
  return GetCenterPos() + engine::Vec3{across(bound.x), across(bound.y)};
}

engine::Vec3 CombatUnitView::GetDmgTxtPos() const {
  const bool isCrew = m_combatUnit && (m_combatUnit->unit_info->isHero() || m_combatUnit->unit_info->isCaptain());
  const engine::Vec3 anchor = GetUIPos();
  // Crew texts start 0.1 above the UI point; others rise by the figure's height, up to 0.5. The
  // sideways jitter keeps texts in quick succession from all asking for the same spot.
  return {anchor.x + jitter(0.1f), anchor.y + (isCrew ? 0.1f : std::clamp(bound.y, 0.f, 0.5f))};
}

void CombatUnitView::onUpdate() {
  // Passed on at every update, so a change in attack speed shows without the rules having to
  // announce it.
  if (m_combatUnit) m_knightAnimController->UpdateAtkSpd(m_combatUnit->GetCurAtkSpdRatio());
}

void CombatUnitView::ProcAttack() {
  if (m_combatUnit) m_combatUnit->DoNormalAttack();
}

void CombatUnitView::ProcSkill() {
  if (m_combatUnit) m_combatUnit->DoSkill();
}
