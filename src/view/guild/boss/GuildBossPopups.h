#pragma once

#include "util/Param.h"

/// How to open `UI::Type::GuildBossInfo` on one grade of the season's boss.
struct PopupGuildBossInfoScreen {
  static Param MakeParam(int grade) { return {{"grade", grade}}; }
};

/// How to open `UI::Type::GuildBossReward`, the reward of one grade.
struct PopupGuildBossRewardScreen {
  static Param MakeParam(int grade) { return {{"grade", grade}}; }
};
