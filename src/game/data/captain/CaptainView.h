#pragma once

#include "game/data/captain/PlayerCaptain.h"

/// A captain's appearance and rank.
struct CaptainView : Bean {
  static constexpr auto KEY = "captain_view";

  int player_id = 0;
  int captain_id = 0;
  PlayerCaptain::Gender gender = PlayerCaptain::Gender::Male;
  int set_skin = 0;
  int hair_idx = 101;
  int hair_color = 301;
  int eye_idx = 101;
  int eye_color = 401;
  int grade = 1;
  int awake = 0;
  int velkor_id = 0;

  CaptainView() = default;
  /// A copy of the captain's current look, with its current rank.
  explicit CaptainView(const PlayerCaptain& captain);

  void setdata(const Json& json) override;
};
