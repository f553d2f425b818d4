#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "util/Param.h"

struct RelicTileGetView;

/// The page over the starry coast's board, as the board calls it.
struct PageStarryCoastScreen {
  virtual ~PageStarryCoastScreen() = default;
  /// A dig or a shot has been drawn on the board, before any relic popup.
  virtual void AfterTileSelect() = 0;
};

/// `UI::Type::StarryCoastRelicReward`: the pieces found; `closeCb` runs once the popup has closed.
struct PopupStarryCoastRelicRewardScreen {
  static Param MakeParam(RefList<RelicTileGetView> relicViewList, Callback<> closeCb = {}) {
    return {{"relic_view_list", relicViewList}, {"closeCb", closeCb}};
  }
};
