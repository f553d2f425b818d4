/*
 * Keeps one record of time that `advance` moves on once per frame and the getters read back. Real
 * elapsed time is clamped first and scaled second, and both running clocks are sums of those
 * deltas. The wall clock is the system's plus an error until a time is set; after that it moves
 * only in `advance`.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <optional>

namespace engine::Clock {
namespace {

struct {
  double time = 0;
  double delta = 0;
  double unscaledTime = 0;
  double unscaledDelta = 0;
  double timeScale = 1;
  int64_t frame = 0;
  int targetFrameRate = 60;
  std::optional<double> wallTime;
  std::optional<int> utcOffset;
} state;

// Atomic because `wallTime` may be read from other threads while this is being set.
std::atomic<double> wallTimeError = 0;

}  // namespace

double time() { return state.time; }
double delta() { return state.delta; }
double unscaledTime() { return state.unscaledTime; }
double unscaledDelta() { return state.unscaledDelta; }
int64_t frame() { return state.frame; }

double timeScale() { return state.timeScale; }
void setTimeScale(double scale) { state.timeScale = std::clamp(scale, 0.0, MaxTimeScale); }

int targetFrameRate() { return state.targetFrameRate; }
void setTargetFrameRate(int framesPerSecond) { state.targetFrameRate = std::max(framesPerSecond, 1); }

double wallTime() {
  if (state.wallTime) return *state.wallTime;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() + wallTimeError;
}

int utcOffset() {
  if (state.utcOffset) return *state.utcOffset;
  // A zone's offset can change with the date, so it is looked up for the current wall time.
  const auto now = static_cast<std::time_t>(wallTime());
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void setWallTime(double unixTime) { state.wallTime = unixTime; }
void setWallTimeError(double seconds) { wallTimeError = seconds; }
void setUtcOffset(int seconds) { state.utcOffset = seconds; }

void advance(double elapsed) {
  ++state.frame;
  // A stall of 2 s at time scale 0.5 adds 1/3 s to the unscaled clock and 1/6 s to the scaled one.
  state.unscaledDelta = std::clamp(elapsed, 0.0, MaxDelta);
  state.unscaledTime += state.unscaledDelta;
  state.delta = state.unscaledDelta * state.timeScale;
  state.time += state.delta;
  // Takes the unclamped time, so the same stall moves a set wall clock by the full 2 s.
  if (state.wallTime) *state.wallTime += elapsed;
}

}  // namespace engine::Clock
