#pragma once

#include "game/combat/units/HeroUnit.h"

// The heroes that answer a hit, taken or dealt.

/// Takes less damage from skills.
class ShielderUnit final : public HeroUnit {
  void ApplyCombatEffect_Custom(const CombatEffectData& data) override;
};

/// Takes less damage while shielded.
class GodfatherUnit final : public HeroUnit {
  void ApplyCombatEffect_Custom(const CombatEffectData& data) override;
};

/// Curses every attacker.
class SpearManUnit final : public HeroUnit {
  void InitGradeEffect_05(const Row& row) override;
};

/// Curses attackers by chance.
class CopUnit final : public HeroUnit {
  void InitGradeEffect_03(const Row& row) override;
};

/// Curses by chance those that her skill hits, and at grade 5 her attackers. The buff and chance read last serve both.
class MarquiseUnit final : public HeroUnit {
  void InitGradeEffect_05(const Row& row) override;
  void ApplyCombatEffect_Custom(const CombatEffectData& data) override;
  AdditionalAction ReadCurse(const CombatEffectData& custom);

  AdditionalAction _curse;
};

/// Curses attackers by chance, and has an aura that loses a stack on a trigger.
class SpitfireUnit final : public HeroUnit {
  void InitGradeEffect_04(const Row& row) override;
  void InitGradeEffect_05(const Row& row) override;
};

/// Her normal attacks prolong the crowd control on her target.
class FairyQueenUnit final : public HeroUnit {
  void ApplyCombatEffect_Custom(const CombatEffectData& data) override;
};

/// Her hits shorten the target's buffs.
class ManagerUnit final : public HeroUnit {
  void InitGradeEffect_03(const Row& row) override { ChangeTurnsOnHit(row, BuffCategory::Buff); }
};

/// The buffs that he receives last longer.
class WarriorUnit final : public HeroUnit {
  void ApplyCombatEffect_Custom(const CombatEffectData& data) override;
};
