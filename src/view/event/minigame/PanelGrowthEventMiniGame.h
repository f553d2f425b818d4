#pragma once

#include "base/Containers.h"
#include "control/ui/UIBase.h"
#include "game/data/event/GameEventType.h"

class SlotMiniGame;
class SlotMiniGameMission;

/// The mini-game tab of the seasonal or the dungeon event popup: the game of the live event and its mission row. While
/// the game plays, `CanOnBack` is false, and the popup refuses back, close and its other buttons.
class PanelGrowthEventMiniGame : public UIPanel {
 public:
  PanelGrowthEventMiniGame(ui::Node root, bool isSeasonal);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool CanOnBack() override;

  void Build();
  /// The game of that type, made when it is first wanted, or null when the layout has none.
  SlotMiniGame* game(MiniGameType type) const;

 private:
  void BuildMiniGame();
  void BuildMission();
  /// The live event's game; NONE when no event of the family is live.
  MiniGameType liveType() const;
  int liveContentId() const;

  const bool _isSeasonal;
  mutable OrderedMap<MiniGameType, SlotMiniGame*> _slotMiniGameDic;
  SlotMiniGameMission* _slotMiniGameMission = nullptr;
  MiniGameType _shownType = MiniGameType::NONE;
};
