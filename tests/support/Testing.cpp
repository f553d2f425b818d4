/*
 * Steps frames for tests, reads another program's output against a deadline, captures the console,
 * and runs part of a test in a second process. That second process is the same program, filtered
 * to the running test; two environment variables tell it which call to run and whose folders to
 * use. The count of calls ties the two together, so both processes must reach the calls in the
 * same order.
 */
#include "support/Testing.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Text.h"
#include "engine/core/Frame.h"
#include "engine/system/Application.h"

using engine::Console::Level;

void stepFrames(int count) {
  for (int i = 0; i < count; ++i) engine::Frame::step(FrameTime);
}

// Rounds to the nearest whole frame.
void stepSeconds(double seconds) { stepFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

// The limit counts stepped time, not real time. The condition is tested first, so one that already
// holds costs no frame, and one that comes true on the last frame still passes.
bool stepUntil(const std::function<bool()>& condition, double limit) {
  for (double waited = 0; !condition(); waited += FrameTime) {
    if (waited >= limit) return false;
    stepFrames();
  }
  return true;
}

// Steps at least one frame before it looks, and gives up after a minute of real time.
bool stepUntilDone(const std::function<bool()>& condition) {
  const auto hang = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (stepFrames(); !condition(); stepFrames()) {
    const double left = std::chrono::duration<double>(hang - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    engine::Application::awaitEvents(left);
  }
  return true;
}

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

ProgramOutput::ProgramOutput() {
  std::array<int, 2> ends{};
  // Neither end passes to a program started by exec unless it is duplicated there. A stray copy of
  // the writing end would keep the pipe open, and the reader would never see its end.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe for a program's output");
  _read = ends[0];
  _write = ends[1];
}

ProgramOutput::~ProgramOutput() {
  started();
  close(_read);
}

// To be called once the program holds its own writing end: while this one stays open, the output
// cannot end. The -1 left behind makes a second call, such as the destructor's, do nothing.
void ProgramOutput::started() {
  if (_write >= 0) close(std::exchange(_write, -1));
}

std::string ProgramOutput::readUntil(const std::function<bool(std::string_view line)>& isTheMoment,
                                     double hangSeconds) {
  const auto hang = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(hangSeconds));
  for (;;) {
    // Lines already buffered are offered before more is read, and `_unread` moves past each, so
    // the next call goes on after the line returned. After "a\nb", with "a" matched, it is 2; "b"
    // waits for its line break.
    for (size_t end; (end = _text.find('\n', _unread)) != std::string::npos;) {
      const std::string line = _text.substr(_unread, end - _unread);
      _unread = end + 1;
      if (isTheMoment(line)) return line;
    }
    if (!readMore(hang)) throw std::runtime_error(fmt::format("the output ended, after:\n{}", _text));
  }
}

void ProgramOutput::readToEnd(double hangSeconds) {
  const auto hang = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(hangSeconds));
  while (readMore(hang)) {
  }
  _unread = _text.size();
}

// Appends one chunk and returns true, or returns false at the end of the output or on a read
// error. Running out of time throws instead.
bool ProgramOutput::readMore(std::chrono::steady_clock::time_point hang) {
  for (;;) {
    // Worked out anew on each pass, so that interrupted waits do not extend the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(hang - std::chrono::steady_clock::now());
    pollfd ready{.fd = _read, .events = POLLIN};
    const int waited = left.count() <= 0 ? 0 : poll(&ready, 1, static_cast<int>(left.count()));
    if (waited == 0) throw std::runtime_error(fmt::format("it did not come in time, after:\n{}", _text));
    std::array<char, 65536> bytes{};
    const ssize_t count = waited < 0 ? -1 : read(_read, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    _text.append(bytes.data(), static_cast<size_t>(count));
    return true;
  }
}

// Takes the place of the previous handler, which gets no lines until the destructor puts it back.
// Captures that overlap must therefore end in reverse order.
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
// The id of the process that started this one.
constexpr auto ProcessVariable = "VELKOR_TEST_PROCESS";

// Unset and unreadable values both give 0, which callers take as not set.
int numberIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? text::tryInt(value).value_or(0) : 0;
}

}  // namespace

// If process 500 starts 501, both get 500 here, so they name the same folders. Comparing the
// result with `getpid` tells which of them owns a folder and may delete it.
int testProcessId() {
  const int parent = numberIn(ProcessVariable);
  return parent > 0 ? parent : getpid();
}

namespace {

/// The calls of `passesInAnotherProcess` in the running test.
int otherProcessCalls = 0;

}  // namespace

// Has to run before each test: the other process runs one test and counts from 1, so a count
// carried over would no longer match.
void startCountingCalls() { otherProcessCalls = 0; }

std::filesystem::path shotsFolder() {
  // For a program at build/bin/tests this is build/test-shots.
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
  // The error is dropped, since an exception must not leave a destructor.
  if (testProcessId() == getpid()) std::filesystem::remove_all(_path, ignored);
}

// The second process runs the test from its start. For the second call, it passes over the first,
// runs the checks of the second and exits there, so the code between the calls runs in both
// processes.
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
    // `_exit` flushes nothing, so the failures printed so far are written out first. The status
    // also counts failures from before this call.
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
    // Inherited values are left out, so that each of the two variables occurs once.
    if (!entry.starts_with(ProcessVariable) && !entry.starts_with(CallVariable)) variables.emplace_back(entry);
  }
  std::vector<char*> environment;
  // These pointers lead into `variables`, which must not change from here on.
  for (auto& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  // Without this, a disabled test would match the filter and still not run.
  std::string also = "--gtest_also_run_disabled_tests";
  std::array<char*, 4> arguments = {const_cast<char*>(program.c_str()), also.data(), const_cast<char*>(filter.c_str()),
                                    nullptr};
  // Keeps what was printed so far ahead of the child's output.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    execve(RunningProgram, arguments.data(), environment.data());
    // Reached just when the exec fails.
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  // A child ended by a signal has not exited, so a crash counts as a failure.
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
