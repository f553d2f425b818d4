#include "support/Testing.h"

#include <cmath>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "base/Text.h"
#include "engine/core/Frame.h"

using engine::Console::Level;

void stepFrames(int count) {
  for (int i = 0; i < count; ++i) engine::Frame::step(FrameTime);
}

void stepSeconds(double seconds) { stepFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

bool stepUntil(const std::function<bool()>& condition, double limit) {
  for (double waited = 0; !condition(); waited += FrameTime) {
    if (waited >= limit) return false;
    stepFrames();
  }
  return true;
}

LogCapture::LogCapture()
    : _previous(engine::Console::redirect([this](Level level, std::string_view line) {
        if (level == Level::Warning || level == Level::Defect) warnings.emplace_back(line);
        if (level == Level::Error) errors.emplace_back(line);
      })) {}

LogCapture::~LogCapture() { engine::Console::redirect(std::move(_previous)); }

bool LogCapture::saw(std::string_view piece) const {
  const auto holdsPiece = [piece](const std::string& line) { return text::contains(line, piece); };
  return std::ranges::any_of(warnings, holdsPiece) || std::ranges::any_of(errors, holdsPiece);
}

bool passesInAnotherProcess(const std::function<void()>& checks) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    try {
      checks();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
    std::fflush(stdout);
    _exit(testing::Test::HasFailure());
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && status == 0;
}
