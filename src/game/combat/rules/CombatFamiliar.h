#pragma once

#include "game/combat/rules/CombatUnit.h"

class CombatFamiliarView;
struct Familiar;

/// The creature on the vessel. It belongs to the player's side but is not among its units, so nothing targets it; it
/// strikes a random enemy at a fixed rhythm.
class CombatFamiliar final : public CombatUnit {
 public:
  /// Once the ally side stands: the damage derives from its captain's attack.
  void UpdateFamiliarInfo(const Familiar& familiar, CombatGroup& allyGroup);
  /// Makes sure that the view shows this familiar.
  void CheckUpdate(const Familiar& familiar);
  void UpdateRhythm(float gameTick);
  void ResetView();
  /// On the view's hit event.
  void DoAttack();

  BBNumber GetStat(StatType type) const override;
  /// It cannot die, and so may cast the heals and attacks of its effects.
  bool IsAlive() const override { return true; }

  Handle<CombatFamiliarView> m_view;
  BBNumber familiarAtk;

 private:
  void PlaceView();
  void ReturnView();

  float atkSpd = 0;
  float baseAtkCooltime = 0;
  float curAtkCooltime = 0;
};
