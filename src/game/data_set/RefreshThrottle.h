#pragma once

#include "util/RemainTimer.h"

/// Keeps a refresh button from sending again too soon.
class RefreshThrottle {
 public:
  explicit RefreshThrottle(int seconds) : _seconds(seconds) {}

  bool isReady() const { return !_timer.is_tick(); }
  const RemainTimer& timer() const { return _timer; }

  void start() { _timer.setCount(_seconds); }
  void reset() { _timer.tickOff(); }

 private:
  int _seconds;
  RemainTimer _timer;
};
