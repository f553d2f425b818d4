#pragma once

#include "base/Containers.h"
#include "control/ui/UIBase.h"
#include "game/data/event/GameEventType.h"

class SlotShortEventMiniGame;

/// The mini-game tab of the short event popup: mining or trading, by the live short event.
class PanelShortEventMiniGame final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  /// Made when it is first wanted: a short event runs one game, and the other may never show.
  SlotShortEventMiniGame* game(ShortMiniGameType type) const;

 private:
  void BuildMiniGame();

  mutable OrderedMap<ShortMiniGameType, SlotShortEventMiniGame*> _slotMiniGameDic;
};
