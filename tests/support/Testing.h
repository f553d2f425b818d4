#pragma once

#include <chrono>
#include <filesystem>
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
/// What a new picture costs a frame's few milliseconds for them in tests, in seconds, and each of its pixels, rather
/// than what it took (about that on a quiet machine): so that the frames that pictures take to show are a count, the
/// same on a fast machine and a busy one.
constexpr double PictureCost = 0.3e-3;
constexpr double PixelCost = 20e-9;

void stepFrames(int count = 1);
void stepSeconds(double seconds);
/// Steps until `condition` holds; false when it still does not after `limit` seconds.
[[nodiscard]] bool stepUntil(const std::function<bool()>& condition, double limit = 30);
/// Steps until `condition` holds, for what another thread or a socket brings in real time, such as a layout loaded, a
/// film decoded or a reply: between frames it waits for the next thing that comes, however slow the machine is. False
/// only when it still does not hold after a minute of real time, which tells a hang. What frames alone bring about is
/// for `stepUntil`.
[[nodiscard]] bool stepUntilDone(const std::function<bool()>& condition);

/// The whole of a file, or nothing when it is not there.
std::string contentOf(const std::filesystem::path& file);

/// What a program that a test starts writes, through a pipe, read line by line as it comes: a test waits for the line
/// that marks a moment, rather than for a while.
class ProgramOutput {
 public:
  ProgramOutput();
  ~ProgramOutput();
  ProgramOutput(const ProgramOutput&) = delete;
  ProgramOutput& operator=(const ProgramOutput&) = delete;

  /// What the program writes to, which it must be given before `started`.
  int writeEnd() const { return _write; }
  /// Closes this process's copy of the write end, so that the output ends with the program.
  void started();
  /// Reads on to the next line for which `isTheMoment` holds, and returns it. Throws when the output ends before one,
  /// or when none has come after `hangSeconds` of real time, which tells a hang.
  std::string readUntil(const std::function<bool(std::string_view line)>& isTheMoment, double hangSeconds = 300);
  /// Reads on until the output ends, so that a program that is closing never waits for room in the pipe. Throws as
  /// `readUntil` does on a hang.
  void readToEnd(double hangSeconds = 300);
  /// All that has come so far.
  const std::string& text() const { return _text; }

 private:
  int _read = -1;
  int _write = -1;
  std::string _text;
  /// Where the first line not yet looked at begins.
  size_t _unread = 0;

  /// Waits for more and appends it; false once the output has ended. Throws once `hang` has passed.
  bool readMore(std::chrono::steady_clock::time_point hang);
};

/// This program as it was started, even after its file has been built anew: what a test runs again in a process of its
/// own, so that both processes are the same program.
constexpr auto RunningProgram = "/proc/self/exe";

/// Runs `checks` in a new process and tells whether they passed there, so that a test can start the game again and see
/// only what the first game kept. The new process is this program, run anew for the same test up to this call: the
/// test's code before the call runs there again, and the calls before this one do not. It cannot be a bare fork, since
/// Qt's threads do not come along into one.
[[nodiscard]] bool passesInAnotherProcess(const std::function<void()>& checks);
/// Counts the calls of `passesInAnotherProcess` from the first again. Done as each test starts, so that a test run
/// a second time in the same program (`--gtest_repeat`) asks its new process for the same call.
void startCountingCalls();
/// The id of the process that the test began in, the same in the processes that `passesInAnotherProcess` starts, so
/// that all of them name the test's folders alike.
int testProcessId();

/// Where tests write the screenshots that they take to look at what they drew: "test-shots" in the build folder, kept
/// from run to run for whoever wants to see them, and out of the temporary folder.
std::filesystem::path shotsFolder();

/// A folder of the test's own in the temporary folder, empty at first, and removed with all that is in it when it goes,
/// also when the test fails. The processes that `passesInAnotherProcess` starts find it as the test left it, under the
/// same name, and leave it to the test's own process to remove.
class TestFolder {
 public:
  /// Tells it apart from the folders of other tests, and of the same test run in other programs at the same time.
  explicit TestFolder(std::string_view name);
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  ~TestFolder();

  const std::filesystem::path& path() const { return _path; }
  operator const std::filesystem::path&() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& below) const { return _path / below; }
  std::string string() const { return _path.string(); }

 private:
  std::filesystem::path _path;
};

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
