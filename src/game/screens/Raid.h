#pragma once

#include "util/Param.h"

/// How to open `UI::Type::Raid`.
struct PageRaidScreen {
  static Param MakeParam(bool afterBattle) { return {{"afterBattle", afterBattle}}; }
};
