#pragma once

#include "util/Param.h"

/// How to open `UI::Type::ArenaBattleStatistic`.
struct PopupArenaBattleStatisticScreen {
  static Param MakeParam(bool isWin) { return {{"is_win", isWin}}; }
};
