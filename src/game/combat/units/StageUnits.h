#pragma once

#include "game/combat/rules/CombatUnit.h"

class MagiciteMineBossUnit;

/// Vanishes in a small blast.
class StageMonsterUnit final : public CombatUnit {
 public:
  void DoDie() override;
};

/// Halts the battle for its death animation.
class StageBossUnit final : public CombatUnit {
 public:
  void DoDie() override;
};

/// Takes the hits for the mine's boss, and dies only when the mine is cleared.
class MagiciteCrystal final : public CombatUnit {
 public:
  bool TakeDmgAndCheckDie(CombatUnit* attacker, const BBNumber& dmg, bool addHitCount) override;
  /// Not reported to the side.
  void DoDie() override;

  Handle<MagiciteMineBossUnit> mineBoss;
  /// It stands for the boss, and stays in sight after the clear.
  bool isBoss = false;
};

/// The deaths that several classes of enemy share. Each follows `CombatUnit::DoDie`.
namespace EnemyDeath {

/// Hides the figure in a blast, and tells the side.
void Vanish(CombatUnit& unit);
/// Stops the battle and plays the death animation, whose last event lets the unit vanish and the battle go on.
void PlayBossDeath(CombatUnit& unit);

}  // namespace EnemyDeath
