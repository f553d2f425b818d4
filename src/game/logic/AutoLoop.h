#pragma once

#include "engine/core/Routine.h"
#include "game/data/contents/ContentsModel.h"

/// A loop of the game scene that the player switches on and off. The switch lasts across runs.
struct AutoLoop {
  bool isOn() const;
  void set(bool on);
  /// At the start of the game scene. A switch whose content is still locked is turned off.
  void init();
  /// Leaves the switch as it is.
  void pause();
  void restart();

  const char* switchKey;
  ContentsModel::ContentsType content;
  engine::Routine (*body)();
  engine::RoutineHandle running;
};
