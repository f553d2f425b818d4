#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "util/TickGenerator.h"

/// A countdown to a server Unix time, on the one-second tick. It stops when it is destroyed.
class RemainTimer {
 public:
  RemainTimer() = default;
  RemainTimer(const RemainTimer&) = delete;
  RemainTimer& operator=(const RemainTimer&) = delete;
  ~RemainTimer() { tickOff(); }

  /// On every tick while time remains.
  Callback<> tickCall;
  /// Once, on the tick that finds the time run out. It may arm the countdown again.
  Callback<> completeCall;

  void setTickCallback(Callback<> callback) { tickCall = std::move(callback); }
  void setCompleteCallback(Callback<> callback) { completeCall = std::move(callback); }

  /// A time that has passed stops the countdown without a call.
  void setTime(int64_t endTime);
  /// Ends that many seconds from now, by the server's own clock even while the account's waits; below 1 it stops the
  /// countdown.
  void setCount(int seconds);
  void tickOn();
  void tickOff();

  int64_t end_time() const { return _endTime; }
  bool is_tick() const { return _registration != 0; }
  /// The seconds left; negative once the end has passed.
  int count() const;
  int getRemainCount() const { return count(); }

 private:
  void onTick();
  void arm(int64_t endTime, bool isCount);

  int64_t _endTime = 0;
  /// Whether `_endTime` is on the server's own clock, from `setCount`.
  bool _isCount = false;
  TickGenerator::Id _registration = 0;
};
