#pragma once

#include "engine/ui/View.h"

/// Tells a tap on a button from a long press.
class PointerListener final : public ui::View {
 public:
  static constexpr float baseDelay = 0.6f;

  explicit PointerListener(ui::Node button);

  /// `onHold` runs once the button has been down for `delay` seconds; that press is then no click.
  void init(float delay, Callback<> onClick, Callback<> onHold);

 private:
  engine::Routine waitForHold();

  float _delay = baseDelay;
  Callback<> _onClick;
  Callback<> _onHold;
  bool _wasHeld = false;
};

/// Repeats an action while a button is held.
class DownListener final : public ui::View {
 public:
  static constexpr float WAIT_DELAY = 0.6f;
  static constexpr float ACTIVE_DELAY = 0.1f;

  explicit DownListener(ui::Node button);

  /// A press runs `action` at once, and after `waitDelay` again every `activeDelay` seconds of game time.
  void init(float waitDelay, float activeDelay, Callback<> action, Callback<> releaseAction = {});
  /// Changes the repeat interval of a hold. Nothing in the game calls it.
  void setActiveDelay(float seconds) { _activeDelay = seconds; }
  /// Ends the press, if there is one, and runs the release action.
  void stop();

  void onDisabled() override { stop(); }

 private:
  engine::Routine repeat();

  float _waitDelay = WAIT_DELAY;
  float _activeDelay = ACTIVE_DELAY;
  Callback<> _action;
  Callback<> _releaseAction;
  bool _isDown = false;
};
