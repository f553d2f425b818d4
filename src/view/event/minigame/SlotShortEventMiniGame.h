#pragma once

#include "base/Ref.h"
#include "control/ui/UIBase.h"

struct EventShortModel;
struct PlayerEventShort;

/// One mini-game of the short event. It reads the live short event itself; the host panel only shows and hides it.
class SlotShortEventMiniGame : public ListeningView {
 public:
  using ListeningView::ListeningView;

  virtual void OnCreate() {}
  /// Shows it. What it listened to before is dropped, so that a second activation subscribes once.
  virtual void OnActivate() {
    stopListening();
    setActive(true);
  }
  /// Hides it, and ends what it listens to.
  virtual void OnDeactivate();

 protected:
  static Ref<PlayerEventShort> player();
  /// The player's floor; an event not yet played stands on the first.
  static int playerFloor();
  /// Null when no short event is live.
  static Ref<EventShortModel> model();
};
