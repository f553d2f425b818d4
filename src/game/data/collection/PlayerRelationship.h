/*
 * Declares a player's progress in one relationship, with a reward due while level trails
 * available_level.
 */
#pragma once

#include "game/data/Bean.h"

struct PlayerRelationship : Bean {
  static constexpr auto KEY = "player_relationship";

  int relationship_id = 0;
  int level = 0;
  int available_level = 0;

  void setdata(const Json& json) override;
  float getValue() const;
  bool isCanReward() const { return level < available_level; }
};
