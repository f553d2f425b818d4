#pragma once

#include <cstdint>

/// The engine's clocks, in seconds. Game code reads the time nowhere else.
namespace engine::Clock {

/// A frame after a stall counts as this long.
constexpr double MaxDelta = 1.0 / 3;
constexpr double MaxTimeScale = 10;

double time();
double delta();
double unscaledTime();
double unscaledDelta();
/// The number of the running frame; 0 before the first.
int64_t frame();

double timeScale();
/// Clamped to 0..`MaxTimeScale`; acts from the next frame.
void setTimeScale(double scale);

int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

/// The device's clock, as Unix time. It may be wrong and it may jump. While it is the device's, any thread may read it,
/// so that a server in the same process keeps the same time.
double wallTime();
/// The device's zone, in seconds east of UTC.
int utcOffset();
/// Takes the wall clock off the device: from now on it moves with the frames.
void setWallTime(double unixTime);
/// Sets the device's clock this far ahead of the system's (behind when negative), as a player may set it by hand.
void setWallTimeError(double seconds);
void setUtcOffset(int seconds);

/// Begins a frame that comes `elapsed` real seconds after the last. For the frame loop.
void advance(double elapsed);

}  // namespace engine::Clock
