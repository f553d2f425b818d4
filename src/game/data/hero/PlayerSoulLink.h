#pragma once

#include "game/data/Bean.h"

struct SoulLinkConstModel : Bean {
  int default_count = 0;
  int add_member_cost = 0;
  int add_member_count = 0;
  int wait_member_tick = 0;  // seconds
  int wait_member_reset_cost = 0;
  int default_origin_count = 0;

  void setdata(const Json& json) override;
  int getMaxCount() const { return default_count + add_member_count; }
};

/// The soul link lends the level of its origin heroes to its members.
struct PlayerSoulLink : Bean {
  static constexpr auto KEY = "player_soul_link";

  int add_member_count = 0;
  int link_level = 0;
  std::vector<int> originList;  // a hero id for each slot, 0 for an empty one

  void setdata(const Json& json) override;
  bool IsFull() const;
};

struct PlayerSoulLinkMember : Bean {
  static constexpr auto KEY = "player_soul_link_member";

  int idx = 0;
  int hero_id = 0;
  int64_t can_link_at = 0;

  void setdata(const Json& json) override;
};
