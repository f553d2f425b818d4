#pragma once

#include "util/Param.h"

/// How the result popups of all battles are opened. `UIBattleResultBase` inherits it.
struct BattleResultScreen {
  static Param makeParam(bool isWin) { return {{"is_win", isWin}}; }
};

/// How to open `UI::Type::BattleResultRaid`.
struct PopupBattleResultRaidScreen {
  /// `isSweepUpdate` says that the battle raised the level which the player may sweep.
  static Param MakeParam(bool isSweepUpdate, bool isWin) {
    return BattleResultScreen::makeParam(isWin).set("is_sweep_update", isSweepUpdate);
  }
};

/// How to open `UI::Type::BattleResultSoul`.
struct PopupBattleResultSoulScreen {
  static Param MakeParam(bool isWin, bool isSweep) {
    return BattleResultScreen::makeParam(isWin).set("is_sweep", isSweep);
  }
};

/// How to open `UI::Type::BattleResultEventDungeon`.
struct PopupBattleResultEventDungeonScreen {
  static Param makeParam(bool isWin, int floor) { return BattleResultScreen::makeParam(isWin).set("floor", floor); }
};
