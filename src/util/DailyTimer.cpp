#include "util/DailyTimer.h"

#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"

namespace DailyTimer {
namespace {
RemainTimer timer;
int64_t resetAt = 0;
}  // namespace

void Init() {
  timer.tickCall = [] { MM::pub(MM::Key::DailyTimerTick); };
  timer.completeCall = [] {
    // A countdown rounds, and what is asked of the server a moment too early would be yesterday's.
    // Still a tick, only not yet the reset.
    if (TimeControl::nowIsBefore(resetAt)) {
      MM::pub(MM::Key::DailyTimerTick);
      return timer.setTime(resetAt + 1);
    }
    MM::pub(MM::Key::DailyTimerComplete);
    SetTime();
  };
  SetTime();
}

void SetTime() {
  resetAt = TimeControl::getClientNextDayStartByGame();
  timer.setTime(resetAt);
}

int64_t EndTime() { return resetAt; }

}  // namespace DailyTimer
