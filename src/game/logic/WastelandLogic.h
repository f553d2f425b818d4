#pragma once

#include <array>

#include "base/BBNumber.h"
#include "base/Callback.h"

namespace WastelandLogic {

/// What a battle came to.
struct Run {
  int level = 0;  // the boss levels beaten
  std::array<BBNumber, 6> slotDamage;
  int bestDamageHeroId = 0;  // who landed the largest single hit
  BBNumber bestDamage;
  BBNumber captainDamage;
};

void Page(Callback<> cb);
/// A failure shows nothing.
void BattleStart(Callback<> cb, Callback<> failCb = {});
/// `failCb` runs after the common error popup has been raised.
void BattleEnd(int battleId, const Run& run, Callback<> cb, Callback<> failCb = {});
/// `cb` receives whether the part's level rose.
void UpgradeVelkorParts(int velkorPartsId, Callback<bool> cb);

}  // namespace WastelandLogic
