#include "util/DailyTimer.h"

#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"

namespace DailyTimer {
namespace {
RemainTimer timer;
}

void Init() {
  timer.tickCall = [] { MM::pub(MM::Key::DailyTimerTick); };
  timer.completeCall = [] {
    // A countdown rounds, and what is asked of the server a moment too early would be yesterday's.
    if (TimeControl::nowIsBefore(EndTime())) return timer.setTime(EndTime() + 1);
    MM::pub(MM::Key::DailyTimerComplete);
    SetTime();
  };
  SetTime();
}

void SetTime() { timer.setTime(TimeControl::getClientNextDayStartByGame()); }

int64_t EndTime() { return timer.end_time(); }

}  // namespace DailyTimer
