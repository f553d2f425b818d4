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
    MM::pub(MM::Key::DailyTimerComplete);
    SetTime();
  };
  SetTime();
}

void SetTime() { timer.setTime(TimeControl::getClientNextDayStartByGame()); }

int64_t EndTime() { return timer.end_time(); }

}  // namespace DailyTimer
