#pragma once

#include "game/data/Bean.h"

namespace PushDataSet {
NAMED_ENUM(Contents, Normal, GuildTorch);
}

/// Which kinds of push message the server may send.
struct PlayerPush : Bean {
  static constexpr auto KEY = "player_push";

  bool is_guild_torch = true;

  void setdata(const Json& json) override;
  bool IsPush(PushDataSet::Contents contents) const {
    return contents != PushDataSet::Contents::GuildTorch || is_guild_torch;
  }
};
