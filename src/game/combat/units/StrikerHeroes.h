#pragma once

#include "game/combat/units/HeroUnit.h"

// The heroes that change their own hits: forced criticals, amplified coefficients and executions.

/// The awakened skill is critical against a stunned or sleeping target.
class ArcherUnit final : public HeroUnit {
  CombatAttackInfo MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) override;
};

/// Every hit on a target that meets `targetCond` is critical.
class CriticalHeroUnit : public HeroUnit {
 protected:
  CombatAttackInfo MakeNormalAttackInfo(CombatUnit& target) override;
  CombatAttackInfo MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) override;

  Morvek::CondType targetCond = Morvek::CondType::None;

 private:
  CombatAttackInfo WithForcedCritical(CombatAttackInfo info) const;
};

class SerelUnit final : public CriticalHeroUnit {
  void InitGradeEffect_04(const Row& row) override;
};
using DorrinUnit = SerelUnit;

class ThiefUnit final : public CriticalHeroUnit {
  void InitGradeEffect_04(const Row& row) override;
};

/// Its amplified hits all go to the hero's current target, whomever the skill has named.
class FocusedHeroUnit : public HeroUnit {
 protected:
  /// `named` when the hero has no target in this wave yet.
  CombatUnit& FocusOr(CombatUnit& named) const;
};

/// A factor that grows with the debuffs on a target.
struct DebuffBonus {
  /// Switches the bonus on; without an entry it keeps its numbers.
  void Activate(const Ref<CombatEffectData>& custom);
  float FactorAgainst(const CombatUnit& target) const;

  float ratioPerDebuff;
  float maxRatio;
  bool isActive = false;
};

/// Prolongs debuffs, and feeds its normal attacks on them.
class SnakeTrainerUnit final : public FocusedHeroUnit {
  void InitGradeEffect_04(const Row& row) override;
  void InitGradeEffect_05(const Row& row) override { _bonus.Activate(CustomEntry(row)); }
  CombatAttackInfo MakeNormalAttackInfo(CombatUnit& target) override;

  DebuffBonus _bonus{.ratioPerDebuff = 0.4f, .maxRatio = 2};
};

/// Feeds its skill on the target's debuffs.
class NurseUnit final : public FocusedHeroUnit {
  void InitGradeEffect_05(const Row& row) override { _bonus.Activate(CustomEntry(row)); }
  CombatAttackInfo MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) override;

  DebuffBonus _bonus{.ratioPerDebuff = 0.3f, .maxRatio = 1.5f};
};

/// Gains stacks from hitting the weak, and amplifies every `maxStack`-th hit.
class ViolinistUnit final : public FocusedHeroUnit {
  void InitGradeEffect_04(const Row& row) override { m_violinistAura = AddAura(row); }
  void InitGradeEffect_05(const Row& row) override;
  CombatAttackInfo MakeNormalAttackInfo(CombatUnit& target) override;
  CombatAttackInfo MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) override;
  /// Counts one hit and answers its amplifier.
  float PlayBeat(const CombatUnit& target);

  Ref<CombatAura> m_violinistAura;
  bool activeGradeEffect_05 = false;
  int maxStack = 4;
  int currentStack = 1;
  float atkAmplifier = 1.5f;
};

/// Each stack of its aura adds the aura's value to the skill's coefficient.
class SlasherUnit final : public FocusedHeroUnit {
  void InitGradeEffect_03(const Row& row) override;
  CombatAttackInfo MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) override;

  Ref<CombatAura> m_slasherAura;
};

/// The same with two auras, of which the second stacks while the target stays the same.
class WeaponsDealerUnit final : public FocusedHeroUnit {
  void InitGradeEffect_03(const Row& row) override { m_weaponsDealerAura_03 = AddAura(row); }
  void InitGradeEffect_04(const Row& row) override;
  CombatAttackInfo MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) override;

  Ref<CombatAura> m_weaponsDealerAura_03;
  Ref<CombatAura> m_weaponsDealerAura_04;
};

/// The skill gains the aura's value once the aura has been triggered.
class BelieverUnit final : public HeroUnit {
  void InitGradeEffect_04(const Row& row) override;
  CombatAttackInfo MakeSkillAttackInfo(CombatUnit& target, EffectType effType, float effNum) override;

  Ref<CombatAura> m_believerAura;
};

/// Executes heroes and captains that meet a condition.
class RogueUnit final : public HeroUnit {
  void InitGradeEffect_05(const Row& row) override;
};

/// Executes heroes and captains by chance.
class AngelofthunderUnit final : public HeroUnit {
  void InitGradeEffect_03(const Row& row) override;
};

/// By chance, makes several normal attacks at once.
class VigilanteUnit final : public HeroUnit {
  void InitGradeEffect_05(const Row& row) override;
  void DoNormalAttack() override;

  int multiAttackCount = 1;
  float multiAtkProb = 0;
};
