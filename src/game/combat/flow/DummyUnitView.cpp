/*
 * Shows one captain or hero as a moving figure with no battle behind it. Both setters empty the
 * view first and finish in Show, which unhides the figure and starts the idle loop; for a captain
 * the loader receives Show as its callback. From then on attackState alone decides whether
 * onUpdate picks new moves, and a loop or a reset clears it.
 */
#include "game/combat/flow/DummyUnitView.h"

#include "base/Random.h"
#include "engine/animation/Skeleton.h"
#include "engine/world/ComponentType.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"

namespace {

constexpr int SkillPercent = 10;

const engine::ComponentType<DummyUnitView> type("DummyUnitView");

}  // namespace

bool showFigure(engine::Skeleton& skeleton, const std::string& figureKey) {
  const auto figure = engine::Figure::find(figureKey);
  if (!figure) {
    engine::Console::defect("There is no figure " + figureKey);
    return false;
  }
  if (skeleton.figure() != figure) skeleton.setFigure(figure);
  // Idle starts only on an empty track, so an animation that is already running is not cut off.
  if (!skeleton.current() && skeleton.hasAnimation("idle")) skeleton.play(0, "idle", true);
  return true;
}

void DummyUnitView::configure(const Json&) {
  skelAnim = engine::linked<engine::Skeleton>(object(), "figure");
  // Who stands lower is drawn in front.
  skelAnim->object().position.z = object().position.y * 0.01f;
  ResetDummyUnit();
}

bool DummyUnitView::isActive() const { return skelAnim->object().isActiveSelf(); }

void DummyUnitView::ResetDummyUnit() {
  currentHeroId = currentSkinId = 0;
  attackState = false;
  skelAnim->object().setActive(false);
}

void DummyUnitView::SetDummyCaptain(const Ref<CaptainView>& captainView) {
  ResetDummyUnit();
  SDManager::loadTargetCaptainAsset(*skelAnim, captainView, true, {this, &DummyUnitView::Show});
}

void DummyUnitView::SetDummyHero(int heroId, int skinId) {
  if (isActive() && currentHeroId == heroId && currentSkinId == skinId) return;
  ResetDummyUnit();
  const auto skin = heroId != 0 ? HeroDataSet::getHeroSkin(heroId, skinId) : nullptr;
  if (!skin || !showFigure(*skelAnim, skin->skeleton_key)) return;
  // The ids are stored only once the figure is found. After a failure they stay 0 and the view
  // stays hidden, so the same request is tried again next time.
  currentHeroId = heroId;
  currentSkinId = skinId;
  Show();
  PlayOnce("revive");
}

void DummyUnitView::Show() {
  skelAnim->object().setActive(true);
  PlayIdle();
}

void DummyUnitView::Loop(const std::string& animation) {
  attackState = false;
  if (isActive()) skelAnim->play(0, animation, true);
}

void DummyUnitView::PlayOnce(const std::string& animation) {
  if (!skelAnim->hasAnimation(animation)) return;
  skelAnim->play(0, animation, false);
  // The queued idle is also the signal onUpdate waits for before it picks the next move.
  skelAnim->queue(0, "idle", true);
}

void DummyUnitView::PlayCombatAnimation() {
  attackState = isActive();
  if (attackState) PlayOnce("attack");
}

void DummyUnitView::onUpdate() {
  if (!attackState) return;
  if (const auto playing = skelAnim->current(); playing && playing->name != "idle") return;
  // A roll of 0 to 9 gives the skill, about one move in ten.
  const bool usesSkill = Random::shared().range(0, 100) < SkillPercent;
  if (usesSkill) CombatEffectManager::PlayFx("fx_prefab/fx_skill_active.prefab", object().worldPosition());
  PlayOnce(usesSkill ? "skill" : "attack");
}
