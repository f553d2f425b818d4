/*
 * Gives the mini-games two shared row shapes, a single prize and a slot with a prize, which the
 * aliases below name for each game.
 */
#pragma once

#include "game/data/Bean.h"
#include "game/data/RewardRow.h"

/// The one prize of the mini-game `id`.
struct EventMiniGameRewardModel : RewardRow {
  // In a slot's row this still names the mini-game, so slot_id is needed to tell its slots apart.
  int id = 0;

  void setdata(const Json& json) override;
};
using EventMiniGameBlueMarbleRewardModel = EventMiniGameRewardModel;
using EventMiniGameOvenRewardModel = EventMiniGameRewardModel;

/// One slot, sector or space of the mini-game `id`.
struct EventMiniGameSlotModel : EventMiniGameRewardModel {
  int slot_id = 0;

  void setdata(const Json& json) override;
};
using EventMiniGameStarMachineModel = EventMiniGameSlotModel;
using EventMiniGameRouletteModel = EventMiniGameSlotModel;
using EventMiniGameBlueMarbleModel = EventMiniGameSlotModel;
using EventMiniGameOvenModel = EventMiniGameSlotModel;

struct EventMiniGameConstModel : Bean {
  int id = 0;
  int oven_small_count = 0;
  int oven_max_count = 0;
  int ticket_per_oven_count = 0;

  void setdata(const Json& json) override;
};
