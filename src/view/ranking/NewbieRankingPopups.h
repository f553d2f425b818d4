#pragma once

#include "game/data/player/Player.h"
#include "util/Param.h"

/// How to open `UI::Type::NewbieRankingRewardInfo`: the reward table of one of the newcomers' boards.
struct PopupNewbieRankingRewardInfoScreen {
  static Param MakeParam(NewbieRankingRewardModel::newbieRankingType rankingType) {
    return {{"rankingType", rankingType}};
  }
};
