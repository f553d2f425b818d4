#include "support/Testing.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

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

bool stepUntilDone(const std::function<bool()>& condition) {
  const auto hang = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > hang) return false;
    stepFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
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

namespace {

/// Set in a process that `passesInAnotherProcess` started: which of the test's calls it runs, counted from 1.
constexpr auto CallVariable = "VELKOR_OTHER_PROCESS_CALL";
constexpr auto ProcessVariable = "VELKOR_TEST_PROCESS";

int numberIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? text::tryInt(value).value_or(0) : 0;
}

}  // namespace

int testProcessId() {
  const int parent = numberIn(ProcessVariable);
  return parent > 0 ? parent : getpid();
}

namespace {

/// The calls of `passesInAnotherProcess` in the running test.
int otherProcessCalls = 0;

}  // namespace

void startCountingCalls() { otherProcessCalls = 0; }

std::filesystem::path shotsFolder() {
  const auto folder = std::filesystem::read_symlink(RunningProgram).parent_path().parent_path() / "test-shots";
  std::filesystem::create_directories(folder);
  return folder;
}

TestFolder::TestFolder(std::string_view name)
    : _path(std::filesystem::temp_directory_path() / fmt::format("velkor-{}-{}", name, testProcessId())) {
  if (testProcessId() == getpid()) std::filesystem::remove_all(_path);
  std::filesystem::create_directories(_path);
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  if (testProcessId() == getpid()) std::filesystem::remove_all(_path, ignored);
}

bool passesInAnotherProcess(const std::function<void()>& checks) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  const int call = ++otherProcessCalls;

  if (const int wanted = numberIn(CallVariable); wanted > 0) {
    if (call < wanted) return true;  // it ran in the process that started this one
    try {
      checks();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
    std::fflush(stdout);
    _exit(testing::Test::HasFailure());
  }

  const auto program = std::filesystem::read_symlink(RunningProgram);
  const auto filter = fmt::format("--gtest_filter={}.{}", test->test_suite_name(), test->name());
  // Made before the fork: a child of a process with threads may only exec.
  std::vector<std::string> variables = {fmt::format("{}={}", ProcessVariable, testProcessId()),
                                        fmt::format("{}={}", CallVariable, call)};
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry = *variable;
    if (!entry.starts_with(ProcessVariable) && !entry.starts_with(CallVariable)) variables.emplace_back(entry);
  }
  std::vector<char*> environment;
  for (auto& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::string also = "--gtest_also_run_disabled_tests";
  std::array<char*, 4> arguments = {const_cast<char*>(program.c_str()), also.data(), const_cast<char*>(filter.c_str()),
                                    nullptr};
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    execve(RunningProgram, arguments.data(), environment.data());
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
