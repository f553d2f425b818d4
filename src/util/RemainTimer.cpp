/*
 * Turns an end time into a tick registration that lasts while seconds remain.
 */
#include "util/RemainTimer.h"

#include <utility>

#include "util/TimeControl.h"

void RemainTimer::setTime(int64_t endTime) { arm(endTime, false); }

void RemainTimer::setCount(int seconds) { arm(seconds < 1 ? 0 : TimeControl::getServerClockTime() + seconds, true); }

// An end of 0 or less stops the ticking but leaves the earlier `_endTime` in place, so `end_time`
// still reports it.
void RemainTimer::arm(int64_t endTime, bool isCount) {
  if (endTime > 0) {
    _endTime = endTime;
    _isCount = isCount;
  }
  if (endTime > 0 && count() > 0) {
    tickOn();
  } else {
    tickOff();
  }
}

void RemainTimer::tickOn() {
  if (!is_tick()) _registration = TickGenerator::add([this] { onTick(); });
}

void RemainTimer::tickOff() {
  if (is_tick()) TickGenerator::remove(std::exchange(_registration, 0));
}

int RemainTimer::count() const {
  return _isCount ? TimeControl::getServerClockRemainTime(_endTime) : TimeControl::getRemainTime(_endTime);
}

void RemainTimer::onTick() {
  if (count() >= 1) return tickCall();
  // Must precede `completeCall`: if that arms the countdown again, `tickOn` would find the old
  // registration and add none.
  tickOff();
  completeCall();
}
