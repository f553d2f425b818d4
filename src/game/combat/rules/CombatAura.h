#pragma once

#include <algorithm>
#include <vector>

#include "base/Tracked.h"
#include "game/data/combat/CombatEffectData.h"

/// A lasting stat bonus for the units that its target key chose when it was made.
class CombatAura {
 public:
  using StackType = AuraStackType;

  /// The live stats apply the tiers as separate factors.
  static constexpr int UnitTier = 1;
  static constexpr int FamiliarTier = 2;

  CombatAura(CombatUnit& owner, const CombatEffectAura& aura);
  /// A familiar's aura, with a fixed number of stacks.
  CombatAura(CombatUnit& familiar, const std::string& target, StatType statType, float statValue, int stack);

  /// Within the maximum, and by the aura's chance.
  void AddAuraStack();
  void RemoveAuraStack();
  BBNumber GetAuraStat(const CombatUnit& unit) const;
  /// Whether the unit stands where one of the targets stood when it was made: it is for none other.
  bool IsAimedAt(const CombatUnit& unit) const {
    return std::ranges::find(_targetPlaces, &unit) != _targetPlaces.end();
  }

  int auraTier = UnitTier;
  StatType statType;
  /// For each stack.
  BBNumber statAmount;
  StackType stackType = StackType::Stack;
  int curStack = 0;
  int maxStack;
  Morvek::CondType checkCond = Morvek::CondType::NoCond;
  Morvek::CheckTrigger stackTrigger = Morvek::CheckTrigger::None;
  float prob = 1;

 private:
  int Capped(int stacks) const;
  int CountInitialStacks(const CombatUnit& owner) const;
  double CountStacks(const CombatUnit& unit) const;
  void InitTarget(CombatUnit& owner, const std::string& targetKey);

  /// The stat last given, and the amount and the stacks that it was worked out from.
  struct LastStat {
    BBNumber perStack;
    double stacks = 0;
    BBNumber stat;
    bool isKnown = false;

    bool isOf(const BBNumber& amount, double count) const;
  };

  bool isTarget(const CombatUnit& unit) const;

  std::vector<Handle<CombatUnit>> targetList;
  /// Where each target was: a handle is weighed by the liveness of its target first, and the attackers ask every aura
  /// of their side in every frame whether it is for them.
  std::vector<const CombatUnit*> _targetPlaces;
  mutable bool _isBeingRead = false;
  mutable LastStat _lastStat;
};
