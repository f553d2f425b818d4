#pragma once

#include "game/data/Bean.h"

/// The span of an arena or tower season. A "state" that names no member fails the fill.
struct Season : Bean {
  NAMED_MEMBER_ENUM(SeasonState, notStarted, running, waiting, calculating, done, undone);

  int id = 0;
  int64_t start_at = 0;
  int64_t close_at = 0;  // fighting ends
  int64_t end_at = 0;
  std::string state;
  SeasonState cur_state = SeasonState::notStarted;

  void setdata(const Json& json) override;

  /// By the device's clock.
  bool isSeasonClosed() const;
  bool isSeasonRemainDay() const;
};
