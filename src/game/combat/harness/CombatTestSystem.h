#pragma once

#include <string>

#include "base/Tracked.h"
#include "game/data/combat/CombatBuffModel.h"

class CombatUnit;

/// The unit inspector: prints one unit of the running battle, and gives it made-up buffs.
class CombatTestSystem {
 public:
  CombatTestSystem();

  /// 0 is the player's side and 1 the enemy's; anything else keeps the selection.
  void SelectGroup(int idx);
  /// Among the living of that side; the first for an index that has none.
  void SetTargetUnit(int idx);
  /// Its stats, its buffs, and what those add to each stat. Empty without a unit.
  std::string UnitData() const;
  void AddCustomBuff();

  /// What `AddCustomBuff` gives.
  CombatBuffModel customBuff;
  Handle<CombatUnit> m_targetUnit;

 private:
  bool _isEnemySelected = false;
};
