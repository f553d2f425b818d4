#pragma once

#include "base/BBNumber.h"
#include "base/Callback.h"

namespace TowerLogic {

void towerPage(Callback<> cb);
/// A failure shows nothing.
void Start(bool isCash, Callback<> cb, Callback<> failCb = {});
/// `failCb` runs after the common error popup has been raised.
void End(bool isWin, BBNumber remainHp, BBNumber dealDamage, Callback<> cb, Callback<> failCb = {});

}  // namespace TowerLogic
