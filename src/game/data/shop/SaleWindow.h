#pragma once

#include <cstdint>

#include "game/data/Bean.h"

/// The time in which an offer is on sale, by the server's clock, which refuses a purchase outside it: a device's
/// clock set ahead or behind would show on sale what the server will not sell. A time below 1 is not set.
struct SaleWindow : Bean {
  int64_t start_at = 0;
  int64_t end_at = 0;

  void setdata(const Json& json) override;
  bool hasWindow() const;
  /// False without a window.
  bool isWindowOpen() const;
};
