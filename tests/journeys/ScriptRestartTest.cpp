#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Containers.h"
#include "base/Json.h"
#include "base/Text.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/system/Application.h"
#include "sandbox/core/Store.h"
#include "support/Testing.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

namespace fs = std::filesystem;

/// Wednesday 2027-01-06, 15:00 UTC, where a driver with a new data folder sets the sandbox's clock.
constexpr int64_t DriverStartTime = 1799247600;

struct Played {
  int status = -1;
  std::string out;
  std::string err;
};

/// Plays `script` from standard input with the driver program, in `folder`, which also holds the system's temporary
/// folder for it, "tmp", and Qt's runtime folder apart from that.
Played playDriver(const fs::path& folder, const std::string& script, const std::string& options) {
  fs::create_directories(folder / "tmp");
  fs::create_directories(folder / "run");
  fs::permissions(folder / "run", fs::perms::owner_all);
  std::ofstream(folder / "script") << script;
  const auto program = fs::read_symlink("/proc/self/exe").replace_filename("velkor-drive");
  const auto command =
      fmt::format("cd '{0}' && TMPDIR='{0}/tmp' XDG_RUNTIME_DIR='{0}/run' '{1}' {2} - < script > out 2> err",
                  folder.string(), program.string(), options);
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contentOf(folder / "out"), contentOf(folder / "err")};
}

/// The screens of each `dump` that the script printed.
std::vector<std::vector<std::string>> screensDumped(const std::string& out) {
  std::vector<std::vector<std::string>> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with('{')) continue;
    auto& screens = dumps.emplace_back();
    for (const auto& screen : Json::parse(line)["screens"]) screens.push_back(screen.text());
  }
  return dumps;
}

}  // namespace

// The second start is a new game: what the first one held only in memory, a screen that it showed, is gone, and the new
// one logs in anew. The script needs no data folder; the one that it is given for the while is removed at its end.
TEST(ScriptRestart, AStartAfterAQuitIsANewGameInATemporaryFolder) {
  const TestFolder folder("script-restart");
  const auto played = playDriver(folder,
                                 "start\n"
                                 "open Help\n"
                                 "dump\n"
                                 "quit\n"
                                 "# the game has been closed\n"
                                 "start\n"
                                 "dump\n"
                                 "requests\n",
                                 "--account veteran");
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_THAT(played.err, Not(HasSubstr("line:"))) << "no line of the script went wrong";
  const auto dumps = screensDumped(played.out);
  ASSERT_EQ(dumps.size(), 2u) << played.out;
  EXPECT_THAT(dumps[0], Contains("Help"));
  EXPECT_THAT(dumps[1], Not(Contains("Help")));
  EXPECT_THAT(dumps[1], Contains("StageMain"));
  // The new game logged in anew.
  const auto requests = played.out.substr(played.out.rfind('}') + 1);
  EXPECT_THAT(requests, HasSubstr("auth/login"));
  EXPECT_TRUE(fs::is_empty(folder / "tmp")) << "the temporary data folder is left behind";
}

// The clock of the sandbox goes on through the restart from where the closed game left it, and the driver that handed
// the script on does not write its older clock over the newer one at its end.
TEST(ScriptRestart, TheSandboxsClockGoesOnThroughTheRestart) {
  const TestFolder folder("script-restart-clock");
  const auto played = playDriver(folder, "start\nlater 2h\nquit\nstart\nlater 1d\n", "--data-dir data");
  EXPECT_EQ(played.status, 0) << played.err;
  const auto clock = text::tryLong(text::trim(contentOf(folder / "data" / "driver-clock")));
  ASSERT_TRUE(clock.has_value());
  constexpr int64_t Day = 86400, Hour = 3600;
  EXPECT_GE(*clock, DriverStartTime + Day + 2 * Hour);
  EXPECT_LT(*clock, DriverStartTime + Day + 3 * Hour) << "far more than the two starts took";
}

// A driver that is killed writes no clock at its end, while its sandbox has kept the reports of progress that it dated.
// The next driver on that folder goes on from a clock past them all: on an earlier one, the sandbox would let every
// report go as older than the one that it holds, until the clock caught up.
TEST(ScriptRestart, ADriverStartedAfterAKillGoesOnPastWhatTheKilledOneReported) {
  const TestFolder folder("killed-driver");
  fs::create_directories(folder / "data");
  const auto program = fs::read_symlink("/proc/self/exe").replace_filename("velkor-drive");
  const auto reportedAt = [&] {
    return valueOr(sandbox::Store((folder / "data").string()).load(1), "player_sync_data")["change_at"].asLong(0);
  };

  // The script comes from a pipe that stays open: once its lines are played, the driver waits for the next one, still
  // alive however fast it played them, until it is killed. It prints the requests once it has waited long enough for
  // the reports of the first two minutes, and is killed as that is read.
  std::vector<std::string> words{program, "--account", "veteran", "--data-dir", folder / "data", "-"};
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::array<int, 2> script{};
  ASSERT_EQ(pipe2(script.data(), O_CLOEXEC), 0);
  ProgramOutput output;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, script[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output.writeEnd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output.writeEnd(), STDERR_FILENO);
  pid_t killed = 0;
  ASSERT_EQ(posix_spawn(&killed, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(script[0]);
  output.started();
  constexpr int64_t Minute = 60;
  const std::string lines = "start\nwait 200\nrequests\n";
  EXPECT_EQ(write(script[1], lines.data(), lines.size()), std::ssize(lines));
  std::string failure;
  try {
    // A line of the requests, which begins with the status of the reply.
    static const std::regex Report(R"(\d+ player/sync .*)");
    output.readUntil([](std::string_view line) { return std::regex_match(std::string(line), Report); });
  } catch (const std::exception& hang) {
    failure = hang.what();
  }
  kill(killed, SIGKILL);
  int status = 0;
  waitpid(killed, &status, 0);
  close(script[1]);
  ASSERT_EQ(failure, "");
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it had ended by itself";
  const int64_t heldAt = reportedAt();
  ASSERT_GE(heldAt, DriverStartTime + 2 * Minute) << output.text();

  const auto played = playDriver(folder, "start\nwait 5\nquit\n", "--account veteran --data-dir data");
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_GT(reportedAt(), heldAt) << "the reports after the restart were let go";
}

// Where no new process can go on with the script, a start after a quit fails, rather than going on with the old game.
TEST(ScriptRestart, AStartAfterAQuitFailsWhereTheGameCannotStartAgain) {
  struct Case {
    bool hasRelay;
    std::string_view message;
  };
  const Case cases[] = {
      {false, "restart:3: Failure in the command: the game has been closed, and cannot start again in this process"},
      {true, "restart:3: Failure in the command: the game cannot start again from nothing"}};
  for (const auto& [hasRelay, message] : cases) {
    SCOPED_TRACE(message);
    bool isRelayed = false;
    {
      drive::Driver driver({});
      std::istringstream lines("quit\n# closed\nlogin\nwait 1\n");
      const drive::Script script{.name = "restart", .input = &lines};
      const drive::Relay relay = [&](int, std::string_view) { return isRelayed = true; };
      testing::internal::CaptureStderr();
      EXPECT_FALSE(drive::playScript(driver, script, hasRelay ? relay : drive::Relay()));
      EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(message));
      EXPECT_THAT(driver.takeProblems(), IsEmpty());
    }
    engine::Application::forgetQuit();
    EXPECT_FALSE(isRelayed);
  }
}
