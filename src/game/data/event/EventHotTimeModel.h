/*
 * Holds a hot-time event, the rewards it gives and the player's record of claiming them, as plain
 * rows without logic beyond their setdata.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/BBNumber.h"
#include "game/data/Bean.h"
#include "game/reward/ResultItem.h"

struct EventHotTimeModel : Bean {
  int id = 0;
  int mail_id = 0;
  std::string banner_key;
  bool is_community = false;

  void setdata(const Json& json) override;
};

// One reward per row, so an event with several rewards has several rows, told apart by reward_idx.
struct EventHotTimeRewardModel : Bean {
  int id = 0;
  int reward_idx = 0;
  ResultItem::Target reward_type = ResultItem::Target::None;
  int reward_id = 0;
  BBNumber reward_amount;

  void setdata(const Json& json) override;
};

struct PlayerEventHotTime : Bean {
  static constexpr auto KEY = "player_event_hot_time";

  int player_id = 0;
  int event_id = 0;  // the claim says nothing about any other event
  int hot_time_id = 0;
  bool is_reward = false;
  int64_t reward_at = 0;

  void setdata(const Json& json) override;
};
