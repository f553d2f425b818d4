#pragma once

#include <cmath>

#include "engine/ui/View.h"

class CombatGroup;
class CombatUnit;

/// A health bar of the HUD: it opens by filling up, and after a loss a second bar trails behind it.
class TrailingHpBar : public ui::View {
 public:
  using View::View;

  float curRatio() const { return m_ratio; }

 protected:
  /// Empties the bars, and stops following until the next `FillUp` or `Follow`.
  void Reset();
  /// Nothing while the bar is hidden.
  void FillUp(float target, float duration, float delay);
  /// Ends a fill-up.
  void Follow(float ratio, float shield);
  void Show(float shield);
  void ShowAll(float value);

  float m_ratio = 0;
  bool isActive = false;

 private:
  engine::Routine RunFillUp(float target, float duration, float delay);
  void SetShield(float value);
  /// Sets a bar, unless it was asked for the same before: a bar at rest would otherwise read its range and its value
  /// every frame only to find that nothing changes. Only this class sets its bars, which only show their values, so
  /// their layouts have them when they are next drawn.
  static void SetBar(const ui::Slider& bar, float& asked, float value);

  // What each bar was asked for last; not a number before the first.
  float m_mainAsked = NAN;
  float m_subAsked = NAN;
  float m_shieldAsked = NAN;
  ui::Slider m_mainSlider = child("mainSlider");
  ui::Slider m_subSlider = child("subSlider");
  ui::Slider m_shieldSlider = optionalChild("shieldSlider");
  engine::RoutineHandle initCoroutine;
};

/// Of one unit.
class HpSlider final : public TrailingHpBar {
 public:
  using TrailingHpBar::TrailingHpBar;

  void InitHpRatio(CombatUnit* unit, float initTime, float delay);
  void SetHpRatio(const CombatUnit& unit);
  void SetHpRatio(float ratio) { Follow(ratio, 0); }

  void onUpdate() override;

 private:
  Handle<CombatUnit> m_targetUnit;
};

/// Of the health that the crew shares on board.
class PlayerGroupHpSlider final : public TrailingHpBar {
 public:
  using TrailingHpBar::TrailingHpBar;

  void InitHpRatio(CombatGroup* group, float initTime, float delay);
  void SetHpRatio(const CombatGroup& group);

  void onUpdate() override;

 private:
  Handle<CombatGroup> m_targetGroup;
};

/// Of the summed health of a side's units.
class GroupHpSlider final : public TrailingHpBar {
 public:
  using TrailingHpBar::TrailingHpBar;

  void InitHpRatio(CombatGroup* group, float playTime, float delayTime);

  void onUpdate() override;

 private:
  Handle<CombatGroup> m_targetGroup;
};
