#pragma once

#include "control/ui/UIBase.h"
#include "engine/assets/Sprite.h"
#include "game/reward/ResultItem.h"

/// One mini-game of the seasonal or the dungeon event, on its own item of the event popup's mini-game tab. The host
/// panel makes it once and passes it the event's family and content id at each opening; while it plays, the popup
/// refuses to close or switch tabs.
class SlotMiniGame : public ListeningView {
 public:
  using ListeningView::ListeningView;

  virtual void OnCreate() {}
  /// Shows the game for the seasonal (true) or the dungeon event, with the content of its tables.
  virtual void OnActivate(bool isSeasonal, int contentId);
  virtual void OnDeactivate();
  /// True while a play is being shown, and for some games through the whole of auto play.
  virtual bool getIsPlaying() const { return _isPlaying; }

  bool isSeasonal() const { return _isSeasonal; }
  int contentId() const { return _contentId; }

 protected:
  /// The tickets left in the game's event.
  int GetMiniGameTicketValue() const;
  ResultItem::Target ticketTarget() const;
  /// The small ticket icon that the play buttons show: the event's ticket with the game's number.
  engine::Sprite ticketSprite(int miniGameType) const;
  /// Opens the rewards that the last play gained, if it gained any.
  static void ShowMiniGameRewards();

  bool _isSeasonal = true;
  int _contentId = 0;
  bool _isPlaying = false;
};
