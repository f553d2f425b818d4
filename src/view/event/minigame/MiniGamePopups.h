#pragma once

#include "game/data/event/GameEventType.h"
#include "util/Param.h"

// How to open the mini-games' small popups.

/// `UI::Type::EventMiniGameReward`: every goal of a mini-game's mission set.
struct PopupEventMiniGameRewardScreen {
  static Param MakeParam(int miniGameId, int missionId) {
    return {{"mini_game_id", miniGameId}, {"mission_id", missionId}};
  }
};

/// `UI::Type::PopupToastInfoMiniGame`: the prizes of an oven or a star machine.
struct PopupToastInfoMiniGameScreen {
  static Param MakeParam(MiniGameType miniGameType, int id) { return {{"mini_game_type", miniGameType}, {"id", id}}; }
};

/// `UI::Type::PopupToastInfoBlueMarbleReward`: the dice board's extra reward.
struct PopupToastInfoBlueMarbleRewardScreen {
  static Param MakeParam(int id) { return {{"id", id}}; }
};

/// `UI::Type::PopupShortEventMiniGameRewardRate`: the chances of the mining draw on a floor.
struct PopupShortEventMiniGameRewardRateScreen {
  static Param MakeParam(int contentsId, int floor) { return {{"contents_id", contentsId}, {"floor", floor}}; }
};

/// `UI::Type::ShortEventFloorReward`: the special rewards of every floor, from the player's.
struct PopupShortEventFloorRewardScreen {
  static Param MakeParam(int floor) { return {{"floor", floor}}; }
};
