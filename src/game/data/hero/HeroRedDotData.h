/*
 * Holds the flags for a hero's pending actions, with equipment tracked per part so that one part
 * can be cleared without touching the others.
 */
#pragma once

#include <set>

#include "game/data/CommonEnum.h"

/// What is waiting to be done for one hero.
class HeroRedDotData {
 public:
  bool canPromote = false;
  bool canAwake = false;
  bool canCollectionReward = false;

  void SetCanEquip(Morvek::EquipPart part, bool canEquip) {
    if (canEquip) {
      _canEquip.insert(part);
    } else {
      _canEquip.erase(part);
    }
  }
  void ClearCanEquip() { _canEquip.clear(); }
  bool GetCanEquip(Morvek::EquipPart part) const { return _canEquip.contains(part); }
  bool GetCanEquip() const { return !_canEquip.empty(); }
  // Awakening and collection rewards do not count here; callers have to check those flags
  // themselves.
  bool CanActiveAnything() const { return GetCanEquip() || canPromote; }

 private:
  std::set<Morvek::EquipPart> _canEquip;
};
