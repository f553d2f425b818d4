/*
 * Holds the channels and the player's records in them, tied together by channel_id and
 * channel_group_id.
 */
#pragma once

#include <string>

#include "game/data/Bean.h"

/// One of the game's parallel worlds.
struct Channel : Bean {
  NAMED_MEMBER_ENUM(Status, Smooth, Normal, Saturated);

  int channel_id = 0;
  int channel_group_id = 0;
  // Kept as text, as are the other times here, so it can't be compared with the numeric times of
  // other beans directly.
  std::string create_at;
  int player_count = 0;
  int check_player_count = 0;
  std::string last_player_create_at;
  bool is_valid = false;
  Status status{};

  void setdata(const Json& json) override;
};

struct PlayerChannel : Bean {
  int user_id = 0;
  int channel_group_id = 0;
  int channel_id = 0;
  int player_id = 0;
  std::string login_at;
  std::string create_at;

  void setdata(const Json& json) override;
};

/// The account's player in one channel.
struct UserChannel : PlayerChannel {
  std::string name;
  int level = 0;

  void setdata(const Json& json) override;
};
