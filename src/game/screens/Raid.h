#pragma once

#include <cstdint>

#include "util/Param.h"

/// How to open `UI::Type::Raid`.
struct PageRaidScreen {
  static Param MakeParam(bool afterBattle) { return {{"afterBattle", afterBattle}}; }
};

/// How to open `UI::Type::RaidAssist`: with the raid of that battle chosen, when it is still listed.
struct PopupRaidAssistScreen {
  static Param MakeParam(int64_t battleId) { return {{"battle_id", battleId}}; }
};
