#pragma once

#include "game/combat/units/HeroUnit.h"

// The heroes that act on a trigger, or grow and watch the stacks of an aura.

/// By chance, prolongs the buffs of her targets.
class BannerWomanUnit final : public HeroUnit {
  void InitGradeEffect_05(const Row& row) override;
};

/// Each skill hit copies the target's buffs.
class ClimateMageUnit final : public HeroUnit {
  void ApplyCombatEffect_Custom(const CombatEffectData& data) override;
};

/// Buffs herself while her target meets a condition.
class SnowLadyUnit final : public HeroUnit {
  void ApplyCombatEffect_Custom(const CombatEffectData& data) override;
};

/// Pays a share of its current HP.
class TechnomancerUnit final : public HeroUnit {
  void ApplyCombatEffect_Custom(const CombatEffectData& data) override;
};

/// Shields, and heals only those who meet a condition.
class FloristUnit final : public HeroUnit {
  void InitGradeEffect_05(const Row& row) override;
};

/// Heals the party by a share of its own maximum HP.
class ChronomancerUnit final : public HeroUnit {
  void InitGradeEffect_03(const Row& row) override;
};

/// Lifts one debuff from each of its targets, and gains a stack for each.
class CleansingHeroUnit : public HeroUnit {
 protected:
  void InitCleansing(const Row& row, bool takesOver);
};

/// Bears the lifted debuffs itself.
class BrannicUnit final : public CleansingHeroUnit {
  void InitGradeEffect_04(const Row& row) override { InitCleansing(row, true); }
};
using NezhaFireUnit = BrannicUnit;

class InformantUnit final : public CleansingHeroUnit {
  void InitGradeEffect_05(const Row& row) override { InitCleansing(row, false); }
};

/// Applies a buff on a trigger, provided that its aura has enough stacks. The stacks are not spent.
class ScheherazadeUnit final : public HeroUnit {
  void InitGradeEffect_05(const Row& row) override;
};
using LiluUnit = ScheherazadeUnit;
using ChefUnit = ScheherazadeUnit;

// These stack one aura, or two, while their target stays the same.

class LutistUnit final : public HeroUnit {
  void InitGradeEffect_04(const Row& row) override { StackOnSameTarget({AddAura(row)}); }
};
using GardenerUnit = LutistUnit;

class PainterUnit final : public HeroUnit {
  void InitGradeEffect_04(const Row& row) override { StackOnSameTarget({AddAura(row, 0), AddAura(row, 1)}); }
};

class CalligrapherUnit final : public HeroUnit {
  void InitGradeEffect_05(const Row& row) override { StackOnSameTarget({AddAura(row, 0), AddAura(row, 1)}); }
};
