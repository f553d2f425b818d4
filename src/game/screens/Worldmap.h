#pragma once

#include "util/Param.h"

/// The choice of a flying island, which also opens from the alchemy screen.
struct PopupWorldmapChoiceFlyIslandScreen {
  /// `isAlchemy`: the world map's data is fetched before the lounge is entered.
  static Param MakeParam(bool isAlchemy) { return {{"is_alchemy", isAlchemy}}; }
};

struct PageFlyIslandScreen {
  static Param MakeParam(int flyIslandId) { return {{"fly_island_id", flyIslandId}}; }
};
