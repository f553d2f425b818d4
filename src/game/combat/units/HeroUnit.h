#pragma once

#include <string_view>

#include "game/combat/rules/CombatUnit.h"

struct HeroGradeEffectModel;

/// A hero, on either side. From grade 3 on each grade adds a row of effects; a hero with a class of its own reads some
/// of those rows in its own way. The fields of those classes outlast a rebuild of the side.
class HeroUnit : public CombatUnit {
 public:
  /// A unit of the hero's own class, or a plain one.
  static Ref<HeroUnit> MakeHeroUnit(std::string_view heroName);
  /// The heroes that have a class of their own.
  static std::vector<std::string_view> SpecialisedHeroNames();

  void PostInit() override;
  void DoDie() override { DieWithAnimation(); }

 protected:
  using Row = HeroGradeEffectModel;

  // An override replaces the generic reading of its grade's row.
  virtual void InitGradeEffect_03(const Row& row) { InitGradeEffectBase(row); }
  virtual void InitGradeEffect_04(const Row& row) { InitGradeEffectBase(row); }
  virtual void InitGradeEffect_05(const Row& row) { InitGradeEffectBase(row); }
  void InitGradeEffectBase(const Row& row);

  /// An entry that a class needs. Empty, with a warning, when the row lacks it.
  static Ref<CombatEffectData> Entry(const Row& row, Morvek::CombatEffectType type, int index = 0);
  static Ref<CombatEffectData> CustomEntry(const Row& row) { return Entry(row, Morvek::CombatEffectType::Custom); }
  /// Adds the row's aura to the side, without its stack trigger. Empty when the row has none.
  Ref<CombatAura> AddAura(const Row& row, int index = 0);

  void ApplyBuff(int buffId, CombatUnit& target);
  /// A hook that applies the buff, by chance, to the other unit of a hit.
  AdditionalAction BuffOther(int buffId, float prob = 1);
  AdditionalAction BuffOtherByChance(const CombatEffectData& custom);
  /// Adds turns to the running buffs of a category; a negative number takes them away.
  static void AddTurns(CombatUnit& bearer, BuffCategory category, int turns);
  /// Does that to whomever the hero hits, with the hits and turns that the row's custom entry names.
  void ChangeTurnsOnHit(const Row& row, BuffCategory category);
  /// Stacks the auras whenever the first one's trigger finds the hero on the same target as the time before.
  void StackOnSameTarget(RefList<CombatAura> auras);
  bool HasAwakenedSkill() const;

  Handle<CombatUnit> m_lastTargetUnit;
};

/// A hero whose grades the developer switches on and off.
class DataTestUnit final : public HeroUnit {
  void InitGradeEffect_03(const Row& row) override;
  void InitGradeEffect_04(const Row& row) override;
  void InitGradeEffect_05(const Row& row) override;
};
