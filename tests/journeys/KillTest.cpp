#include <climits>
#include <csignal>
#include <fstream>
#include <random>
#include <regex>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "app/StartFlow.h"
#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "control/ui/Choice.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "sandbox/core/Store.h"
#include "support/Testing.h"
#include "util/CSave.h"
#include "util/Locale.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

/// Real seconds that a moment may take to come before the program is taken to hang.
constexpr double HangSeconds = 200;

/// The real program, on Qt's offscreen platform. Its mouse is a pipe that Qt reads as an input device, and its log a
/// pipe that the test reads as it comes.
class Program {
 public:
  /// `clockAhead` sets the device's clock that many seconds ahead, or behind when negative.
  explicit Program(const fs::path& folder, double clockAhead = 0) {
    const auto mouse = folder / "mouse";
    mkfifo(mouse.c_str(), 0600);
    _mouse = open(mouse.c_str(), O_RDWR | O_CLOEXEC);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    setenv("QT_QPA_GENERIC_PLUGINS", ("evdevmouse:/dev/.." + mouse.string()).c_str(), true);  // only /dev/ will do
    const auto program = fs::read_symlink("/proc/self/exe").replace_filename("velkor");
    const auto ahead = fmt::format("--clock-ahead={}", clockAhead);
    _id = fork();
    // Only the program reads its mouse from the pipe; the games that later tests start in processes of their own do
    // not.
    if (_id != 0) unsetenv("QT_QPA_GENERIC_PLUGINS");
    if (_id == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(_log.writeEnd(), STDERR_FILENO);
      execl(program.c_str(), "velkor", "--verbose", "--account", "veteran", "--data-dir", folder.c_str(), ahead.c_str(),
            nullptr);
      _exit(EXIT_FAILURE);
    }
    _log.started();
    if (_id < 0) throw Error("cannot start {}", program.string());
  }

  ~Program() {
    if (_id > 0) end(SIGKILL);
    close(_mouse);
  }

  /// Returns the wait status. A program that closes by itself is heard to its end, so that it never waits for room
  /// to write its last lines.
  int end(int signal) {
    int status = 0;
    kill(_id, signal);
    if (signal != SIGKILL) _log.readToEnd(HangSeconds);
    waitpid(std::exchange(_id, 0), &status, 0);
    return status;
  }

  /// `point` is in design pixels.
  void click(Vec2 point) const {
    constexpr float WindowScale = 800 * 0.92f / engine::Application::DesignSize.y;  // on a screen of 800 by 800
    std::vector<input_event> events;
    const auto report = [&events](std::vector<std::tuple<uint16_t, uint16_t, int>> changes) {
      changes.emplace_back(EV_SYN, SYN_REPORT, 0);
      for (const auto& [type, code, value] : changes) events.push_back({.type = type, .code = code, .value = value});
    };
    const auto move = [&](Vec2 by) {
      report({{EV_REL, REL_X, static_cast<int>(by.x)}, {EV_REL, REL_Y, static_cast<int>(by.y)}});
    };
    move({-9999, -9999});
    report({{EV_KEY, BTN_MIDDLE, 0}});  // makes Qt stop the pointer at the corner before it reads on
    move(point * WindowScale);
    report({{EV_KEY, BTN_LEFT, 1}});
    report({{EV_KEY, BTN_LEFT, 0}});
    // In one write, which a pipe keeps whole: Qt forgets a change whose report it has not read to the end by the
    // time it stops reading, and a press so lost never clicks.
    const size_t size = events.size() * sizeof(input_event);
    if (size > PIPE_BUF || write(_mouse, events.data(), size) != static_cast<ssize_t>(size)) {
      throw Error("the mouse is broken");
    }
  }

  /// Reads the log on to the next line for which `isTheMoment` holds, and returns it.
  std::string readUntil(const std::function<bool(std::string_view line)>& isTheMoment) {
    return _log.readUntil(isTheMoment, HangSeconds);
  }

  const std::string& log() const { return _log.text(); }

 private:
  ProgramOutput _log;
  int _mouse = -1;
  pid_t _id = 0;
};

bool holds(std::string_view line, const char* pattern) {
  return std::regex_search(line.begin(), line.end(), std::regex(pattern));
}

/// The log's lines that mark the moments of a report: as it leaves, and as its answer has come.
constexpr auto ReportSent = R"(Request\s+\d+\s+player/sync)";
constexpr auto ReportAnswered = R"(Reply\s+\d+\s+player/sync)";
/// A change of the progress that the device holds.
constexpr auto SavedOnTheDevice = "progress is saved on the device";

/// A moment at which the program is killed, and the line of its log that marks it.
struct Moment {
  const char* name;
  const char* line;
};

/// The start's steps, each with the moments of it that a kill may fall on: as it asks, and as the answer has come and
/// is being stored; at the launch, as the game's own server backs up its store.
const std::vector<std::vector<Moment>> StartSteps{
    {{"as it launches", "."}, {"as its server backs up its store", "own server backs up its store"}},
    {{"as it asks for the service", R"(Request\s+\d+\s+ss/data)"},
     {"as the service has answered", R"(Reply\s+\d+\s+ss/data)"}},
    {{"as it logs in", R"(Request\s+\d+\s+auth/login)"}, {"as the login has answered", R"(Reply\s+\d+\s+auth/login)"}},
    {{"as it asks for the tables", R"(Request\s+\d+\s+model/list)"},
     {"as the tables have answered", R"(Reply\s+\d+\s+model/list)"}},
    {{"as it asks for the player", R"(Request\s+\d+\s+player/main)"},
     {"as the player has come", R"(Reply\s+\d+\s+player/main)"}},
    {{"as the progress is first saved on the device", SavedOnTheDevice},
     {"as the first report leaves", ReportSent},
     {"as the first report has been answered", ReportAnswered}},
};

/// Progress is measured by the play time, which the game counts by itself and saves with everything else.
class RealProgram : public testing::Test {
 protected:
  void SetUp() override {
    drive::Driver driver({});
    driver.launch();
    driver.tap("Terms/confirmBtn");
    driver.waitUntil([&] { return driver.canTap("Title/startBtn"); }, "the title");
    startButton = UIManager::get(UI::Type::Title)->root().child("startBtn").bounds().center();
    Choice{.message = Locale::get("SERVER_comm_error"),
           .confirmText = Locale::get("TITLE.RETRY"),
           .declineText = Locale::get("TITLE.QUIT")}
        .ask(UI::Type::StartFailure);
    driver.waitUntil([&] { return driver.canTap("StartFailure/confirmBtn"); }, "the start-up's failure");
    retryButton = UIManager::get(UI::Type::StartFailure)->root().child("confirmBtn").bounds().center();

    engine::Preferences::open(folder);
    CSave::SetBool(StartFlow::TERMS_KEY, true);
    engine::Preferences::close();
  }

  void TearDown() override { RecordProperty("retries", retries); }

  /// Plays on to the line of the log for which `isTheMoment` holds, and returns it. The player presses "start" once
  /// the title can take it, and "retry" once the start-up's failure can: a request of the start-up that got no reply
  /// in time, as on a machine busy with other work, puts it up. Each retry counts in `retries`.
  std::string playUntil(Program& program, const std::function<bool(std::string_view line)>& isTheMoment) {
    return program.readUntil([&](std::string_view line) {
      if (isTheMoment(line)) return true;
      if (holds(line, R"(The start waits for\s+Title\s+startBtn)")) program.click(startButton);
      if (holds(line, R"(The start waits for\s+StartFailure\s+confirmBtn)")) {
        ++retries;
        program.click(retryButton);
      }
      return false;
    });
  }

  std::string playUntil(Program& program, const char* pattern) {
    return playUntil(program, [pattern](std::string_view line) { return holds(line, pattern); });
  }

  Json localSave() const {
    engine::Preferences::open(folder);
    const Json save = Json::tryParse(CSave::GetString("1_player_data")).value_or(Json());
    engine::Preferences::close();
    return save;
  }

  Json serverSave() const { return serverDocument("player_sync_data"); }
  Json serverDocument(const std::string& name) const { return valueOr(sandbox::Store(folder).load(1), name); }

  /// Plays until the device holds progress that the server has not heard of yet, and closes the game, which reports it.
  void closeWithProgressToReport(Program& program) {
    playUntil(program, ReportAnswered);
    Json ahead;
    playUntil(program, [&](std::string_view line) {
      if (!holds(line, SavedOnTheDevice)) return false;
      ahead = localSave();
      return playTimeIn(ahead) > playTimeIn(serverSave());
    });
    EXPECT_EQ(program.end(SIGTERM), 0);
    EXPECT_GE(playTimeIn(serverSave()), playTimeIn(ahead));
    EXPECT_GE(serverSave()["stage"].asInt(), ahead["player_stage"].asInt());
  }

  void expectServerHoldsTheLocalSave() const {
    EXPECT_EQ(serverSave()["play_time"], localSave()["play_time"]);
    EXPECT_EQ(serverSave()["stage"], localSave()["player_stage"]);
    EXPECT_EQ(serverSave()["mana"], localSave()["player_mana"]);
  }

  static int playTimeIn(const Json& save) { return save["play_time"].asInt(0); }

  TestFolder made{"kill"};
  fs::path folder = made / "game";  // left for the game to make
  Vec2 startButton;
  Vec2 retryButton;
  int retries = 0;
};

// The moments of each kill are chosen by the seed among those that the log marks, and told; VELKOR_KILL_SEED plays a
// run again.
TEST_F(RealProgram, KilledAtAnyMomentItStartsAgainAndHasLostAMinuteAtMost) {
  const char* asked = std::getenv("VELKOR_KILL_SEED");
  const auto seed = asked ? static_cast<uint32_t>(std::stoul(asked)) : std::random_device()();
  SCOPED_TRACE(fmt::format("seed {}", seed));
  RecordProperty("seed", std::to_string(seed));
  Random random(seed);
  std::vector<std::string> killedAt;
  const auto killAt = [&](Program& program, const std::vector<Moment>& moments) {
    const Moment& moment = moments.at(static_cast<size_t>(random.range(0, static_cast<int>(moments.size()))));
    killedAt.emplace_back(moment.name);
    SCOPED_TRACE(fmt::format("killed {}", moment.name));
    playUntil(program, moment.line);
    EXPECT_EQ(program.end(SIGKILL), SIGKILL) << "it had ended by itself";
    EXPECT_THAT(program.log(), testing::Not(testing::ContainsRegex("\\[error\\]|damaged|cannot back up")));
  };
  const auto killAtEveryStep = [&] {
    for (const auto& moments : StartSteps) {
      Program program(folder);
      killAt(program, moments);
    }
  };

  // First while the account, the texts and the tables are written for the first time, then with progress to lose.
  killAtEveryStep();
  Program program(folder);
  playUntil(program, ReportAnswered);
  const int atStart = playTimeIn(localSave());
  playUntil(program,
            [&](std::string_view line) { return holds(line, ReportAnswered) && playTimeIn(serverSave()) > atStart; });
  const int saved = playTimeIn(serverSave());
  EXPECT_LE(saved - atStart, 61);
  killAt(program,
         {{"as the report has been answered", "."}, {"as the progress is next saved on the device", SavedOnTheDevice}});

  killAtEveryStep();
  EXPECT_GE(playTimeIn(localSave()), saved);
  EXPECT_GE(playTimeIn(serverSave()), saved);
  std::string told;
  for (const auto& name : killedAt) told += (told.empty() ? "" : "; ") + name;
  RecordProperty("killed", told);
}

// A stage's end is saved on the device alone, so that the server's copy falls behind until the next report: closing
// then must report what only the device has.
TEST_F(RealProgram, ClosedNormallyItHasLostNothing) {
  Program program(folder);
  closeWithProgressToReport(program);
  expectServerHoldsTheLocalSave();
}

// The game's own server keeps the device's time, which the player may set by hand between two games: a week ahead,
// right again, nearly a week ahead, right, and two weeks ahead. Each move back or forth across the arena's week used to
// pay its season again. Now a season and a day are paid once, a clock put back pays nothing, and each game so played
// has all its progress kept.
TEST_F(RealProgram, AClockMovedAheadBackAndAcrossWeeksPaysNothingTwiceAndKeepsEveryReport) {
  constexpr double Day = 24 * 3600, Week = 7 * Day;
  // What a day or a week pays. Not the diamonds: the first clear of an elite stage on the way pays some.
  const auto paid = [&] {
    return Json::object({{"day", serverDocument("account")["day_start"]},
                         {"attendance", serverDocument("player_attendance")},
                         {"resources", serverDocument("player_resource")}});
  };
  const auto season = [&] { return serverDocument("player_arena")["season_id"].asLong(); };
  Program first(folder);
  closeWithProgressToReport(first);
  const int64_t firstSeason = season();

  struct Move {
    double ahead;
    int64_t seasonsPaid;  // since the first game
    bool isPaid;
  };
  Json before = paid();
  for (const auto [ahead, seasonsPaid, isPaid] : {Move{Week, 1, true}, Move{0, 1, false}, Move{Week - Day, 1, false},
                                                  Move{0, 1, false}, Move{2 * Week, 2, true}}) {
    SCOPED_TRACE(fmt::format("the clock {} days ahead", ahead / Day));
    Program program(folder, ahead);
    closeWithProgressToReport(program);
    expectServerHoldsTheLocalSave();
    EXPECT_EQ(season(), firstSeason + seasonsPaid);
    const Json after = paid();
    if (isPaid) {
      EXPECT_GT(after["resources"]["honor_coin"].asLong(), before["resources"]["honor_coin"].asLong());
      EXPECT_GT(after["day"].asLong(), before["day"].asLong());
    } else {
      EXPECT_EQ(after, before) << "paid again";
    }
    before = after;
  }
}

}  // namespace
