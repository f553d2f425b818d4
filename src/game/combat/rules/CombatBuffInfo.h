#pragma once

#include <string>

#include "game/data/combat/CombatBuffModel.h"

class CombatUnit;

/// A buff, debuff or crowd control on a unit. One that has ended stays with its unit and counts as absent.
struct CombatBuffInfo {
  explicit CombatBuffInfo(const CombatBuffModel& model);

  bool IsAvailableBuff() const { return leftDuration >= 1; }
  /// Does not revive a buff that has ended.
  void AddBuffCount(int turns);
  /// Takes one turn off, or all. When that ends the buff, a living `bearer` gets its end trigger.
  void CheckBuffCount(CombatUnit& bearer, bool forceEnd);

  std::string GetBuffStatusText() const;
  /// A line for the unit inspector.
  std::string GetCurrentBuffData() const;

  int typeId;
  int duration;
  int leftDuration;
  CombatBuffModel::BuffCategory buffCategory;
  CombatBuffModel::BuffType buffType;
  Morvek::CheckTurnType turnType;
  /// The stat that it changes, or what the amount of a burn or a heal is a share of.
  StatType effStat;
  float effectValue;
  bool removable;
};
