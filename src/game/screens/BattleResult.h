#pragma once

#include "util/Param.h"

/// How the result popups of all battles are opened. `UIBattleResultBase` inherits it.
struct BattleResultScreen {
  static Param makeParam(bool isWin) { return {{"is_win", isWin}}; }
};
