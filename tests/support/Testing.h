#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Console.h"

/// Every test starts at this wall time (Wednesday 2027-01-06, 15:00 UTC), in the zone UTC, with the random seed 1.
constexpr double TestStartTime = 1799247600;
constexpr double FrameTime = 1.0 / 60;

void stepFrames(int count = 1);
void stepSeconds(double seconds);
/// Steps until `condition` holds; false when it still does not after `limit` seconds.
[[nodiscard]] bool stepUntil(const std::function<bool()>& condition, double limit = 30);

/// Runs `checks` in a child process and tells whether they passed there. The client's state is static, so each start
/// of the game that a test needs takes a process of its own.
[[nodiscard]] bool passesInAnotherProcess(const std::function<void()>& checks);

/// Collects warnings and errors while it lives. Outside of one, a logged error fails the test.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  /// Whether a warning or an error holds `piece`.
  bool saw(std::string_view piece) const;

  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  engine::Console::Sink _previous;
};
