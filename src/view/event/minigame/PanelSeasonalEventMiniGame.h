#pragma once

#include "view/event/minigame/PanelGrowthEventMiniGame.h"

/// The mini-game tab of the seasonal event popup.
class PanelSeasonalEventMiniGame final : public PanelGrowthEventMiniGame {
 public:
  explicit PanelSeasonalEventMiniGame(ui::Node root) : PanelGrowthEventMiniGame(std::move(root), true) {}
};
