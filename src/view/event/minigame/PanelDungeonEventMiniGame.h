#pragma once

#include "view/event/minigame/PanelGrowthEventMiniGame.h"

/// The mini-game tab of the dungeon event popup.
class PanelDungeonEventMiniGame final : public PanelGrowthEventMiniGame {
 public:
  explicit PanelDungeonEventMiniGame(ui::Node root) : PanelGrowthEventMiniGame(std::move(root), false) {}
};
