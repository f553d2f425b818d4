/*
 * Moves the health bars of units and groups through two phases. `InitHpRatio` empties the bars and
 * starts a fill-up routine, and the end of that routine sets `isActive`, which lets `onUpdate`
 * draw from then on. `Follow` cuts the fill-up short and hands over at once. While following, the
 * main bar jumps to `m_ratio` and the second bar closes in on it frame by frame.
 */
#include "game/combat/scene/HpSlider.h"

#include "engine/core/Clock.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"

namespace {

/// The share of its gap that the trailing bar closes in a second.
constexpr float TrailSpeed = 1;

float frameTime() { return static_cast<float>(engine::Clock::delta()); }

}  // namespace

void TrailingHpBar::Reset() {
  // Stopped first, or an earlier fill-up would go on writing over the emptied bars and set
  // `isActive` again.
  initCoroutine.stop();
  ShowAll(0);
  isActive = false;
}

void TrailingHpBar::FillUp(float target, float duration, float delay) {
  if (isShown()) initCoroutine = startRoutine(RunFillUp(target, duration, delay));
}

engine::Routine TrailingHpBar::RunFillUp(float target, float duration, float delay) {
  if (delay > 0) co_await engine::seconds(delay);
  // With a target of 0.8 over 0.5 s, the bar stands at 0.4 after 0.25 s. A duration of zero skips
  // the loop and goes straight to the target.
  for (float elapsed = 0; elapsed < duration; elapsed += frameTime()) {
    SetBar(m_mainSlider, m_mainAsked, target * elapsed / duration);
    co_await engine::nextFrame();
  }
  SetBar(m_mainSlider, m_mainAsked, target);
  SetBar(m_subSlider, m_subAsked, target);
  m_ratio = target;
  isActive = true;
}

void TrailingHpBar::Follow(float ratio, float shield) {
  initCoroutine.stop();
  m_ratio = ratio;
  SetShield(shield);
  isActive = true;
}

void TrailingHpBar::Show(float shield) {
  if (m_ratio >= 1) return ShowAll(1);
  SetBar(m_mainSlider, m_mainAsked, m_ratio);
  SetShield(shield);
  // The last sliver is skipped, so that a bar at rest stops asking to be drawn.
  constexpr float sliver = 0.001f;
  const float gap = m_subSlider.value() - m_ratio;
  // From 0.9 towards 0.5, a frame of 0.1 s leaves 0.5 + 0.4 * 0.9 = 0.86. The clamp at 0 keeps a
  // frame longer than a second from overshooting. After a gain in health the gap is negative, so
  // this bar jumps along.
  SetBar(m_subSlider, m_subAsked, gap > sliver ? m_ratio + gap * std::max(0.f, 1 - TrailSpeed * frameTime()) : m_ratio);
}

void TrailingHpBar::ShowAll(float value) {
  SetBar(m_mainSlider, m_mainAsked, value);
  SetBar(m_subSlider, m_subAsked, value);
  SetShield(value);
}

void TrailingHpBar::SetShield(float value) {
  if (m_shieldSlider) SetBar(m_shieldSlider, m_shieldAsked, value);
}

void TrailingHpBar::SetBar(const ui::Slider& bar, float& asked, float value) {
  // NaN equals nothing, so the first request passes.
  if (value == asked) return;
  asked = value;
  bar.setLater(value);
}

void HpSlider::InitHpRatio(CombatUnit* unit, float initTime, float delay) {
  m_targetUnit = unit;
  Reset();
  // A speed of 2 halves the fill time; the delay is not scaled.
  if (unit) FillUp(unit->GetCurHpRatio(), initTime / CombatMain::GetVelkorSpd(), delay);
}

void HpSlider::SetHpRatio(const CombatUnit& unit) { Follow(unit.GetCurHpBarRatio(), unit.GetCurShieldRatio()); }

void HpSlider::onUpdate() {
  if (!isActive) return;
  m_targetUnit && m_targetUnit->IsAlive() ? Show(m_targetUnit->GetCurShieldRatio()) : ShowAll(0);
}

void PlayerGroupHpSlider::InitHpRatio(CombatGroup* group, float initTime, float delay) {
  m_targetGroup = group;
  Reset();
  if (group) FillUp(1, initTime / CombatMain::GetVelkorSpd(), delay);
}

void PlayerGroupHpSlider::SetHpRatio(const CombatGroup& group) { Follow(group.GetGroupHpRatio(), 0); }

void PlayerGroupHpSlider::onUpdate() {
  if (isActive && m_targetGroup) m_targetGroup->isAlive() ? Show(0) : ShowAll(0);
}

void GroupHpSlider::InitHpRatio(CombatGroup* group, float playTime, float delayTime) {
  m_targetGroup = group;
  Reset();
  if (group) FillUp(1, playTime, delayTime);
}

void GroupHpSlider::onUpdate() {
  if (!isActive) return;
  if (!m_targetGroup) return ShowAll(0);
  // Read anew every frame, so this bar needs no call when health changes.
  m_ratio = m_targetGroup->GetUnitTotalHpRatio();
  Show(0);
}
