#pragma once

#include <cstdint>

/// The countdown to the next game day. Publishes `DailyTimerTick` on every tick and `DailyTimerComplete` at the reset.
namespace DailyTimer {

/// Starts the countdown, in place of any earlier one.
void Init();
void SetTime();
/// The Unix time of the next reset.
int64_t EndTime();

}  // namespace DailyTimer
