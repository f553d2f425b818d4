/*
 * Plays a newcomer's first hour and reports how far the guide brought them and how long they
 * waited. One newcomer on one seed is played in this process; otherwise this program is started
 * again for each pair of newcomer and seed, and the worst of their figures is reported. The
 * processes share nothing but files: a child's figures are read back as lines of a name and a
 * value, so the names that `playTheHour` reports are the keys that the parent looks up.
 */
#include <fstream>
#include <map>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "drive/Driver.h"
#include "drive/Newcomer.h"
#include "drive/Restart.h"
#include "game/data/player/Player.h"
#include "game/data_set/PlayerDataSet.h"

namespace bench {
namespace {

using drive::Newcomer;
using Kind = Newcomer::Kind;

constexpr double Minute = 60;
constexpr double Length = 60 * Minute;
/// What the hour is to bring every newcomer: every goal of the guide up to the loop of races and returns that it then
/// teaches, the first return by this minute, and never a longer wait than this between two goals.
constexpr int GoalsOfTheHour = 49;
// These two are in minutes, like the reported figures, while `Length` is in seconds.
constexpr double FirstReturnBy = 30;
constexpr double LongestWait = 3;

// The name prefixes the figures and is also the `--newcomer` argument, which `parseEnum` has to
// read back in the child.
std::string kindName(Kind kind) { return text::lower(enumName(kind)); }

void playTheHour(Kind kind) {
  drive::Driver driver({.seed = playSeed()});
  Newcomer newcomer(driver, kind);
  newcomer.embark();
  newcomer.playFor(Length);
  // Thrown before any figure is reported, so an hour with problems yields none.
  if (const auto problems = driver.takeProblems(); !problems.empty()) throw Error("{}", fmt::join(problems, "\n"));

  // The diary goes to stderr, apart from the reported figures: `start` sends the two streams to
  // different files.
  for (const auto& entry : newcomer.diary()) fmt::print(stderr, "  {}\n", Newcomer::describe(entry));
  for (const auto& goal : newcomer.goals()) {
    report(fmt::format("goal_{}_{}_minute", goal.id, text::replaceAll(goal.objective, " ", "_")), goal.time / Minute);
  }
  // A guide that stalls for the rest of the hour has the longest wait of all.
  const auto longest = newcomer.longestWait();
  report("goals_reached", countOf(newcomer.goals()));
  report("longest_wait_minutes", longest.seconds / Minute);
  report("longest_wait_goal", longest.goal);
  const auto homecoming = std::ranges::find(newcomer.diary(), Newcomer::Deed::Return, &Newcomer::Entry::deed);
  // Never is later than any minute of the hour.
  report("first_return_minute",
         homecoming == newcomer.diary().end() ? std::numeric_limits<double>::infinity() : homecoming->time / Minute);
  report("returns", PlayerDataSet::player()->return_count);
  report("best_stage", std::ranges::max(mapped(newcomer.diary(), &Newcomer::Entry::stage)));
  report("captain_level", PlayerDataSet::player()->level);
}

/// One newcomer's hour on one seed, played by this program again.
struct Run {
  Kind kind{};
  uint64_t seed = 0;
  std::filesystem::path figures;  // what it printed
  std::filesystem::path diary;
  pid_t process = 0;
  std::map<std::string, double> results;

  std::string name() const { return fmt::format("{} newcomer, seed {}", kindName(kind), seed); }
  // Needs the `results` that `finish` fills, since `at` throws on a missing figure. The bounds
  // themselves pass: 49 goals, a return at minute 30 and a wait of 3 minutes meet the goals, a
  // wait of 3.1 does not.
  bool meetsTheGoals() const {
    return results.at("goals_reached") >= GoalsOfTheHour && results.at("first_return_minute") <= FirstReturnBy &&
           results.at("longest_wait_minutes") <= LongestWait;
  }
};

void start(Run& run) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  // With a named newcomer and a single seed, the child's `firstHour` plays the hour itself instead
  // of starting further processes.
  std::vector<std::string> arguments{
      program, "hour", "--newcomer", kindName(run.kind), "--seed", std::to_string(run.seed), "--seeds", "1"};
  // These pointers lead into the strings of `arguments`, which must stay unchanged until the
  // spawn; the null ends the list.
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.figures.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, run.diary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int failure = posix_spawn(&run.process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) throw Error("cannot start \"{}\"", fmt::join(arguments, " "));
}

// A file that cannot be opened gives an empty string.
std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream input(file);
  return {std::istreambuf_iterator(input), {}};
}

void finish(Run& run, int status) {
  // The exit code has a meaning only for a process that exited, so that is asked first; one killed
  // by a signal fails here too.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw Error("the {} failed:\n{}", run.name(), contentsOf(run.diary));
  }
  std::ifstream figures(run.figures);
  for (std::string line; std::getline(figures, line);) {
    // Splits at the last space: "goals_reached 49" becomes the key "goals_reached" with the value
    // 49. A line without a space is passed over.
    const auto space = line.rfind(' ');
    if (space != std::string::npos) run.results[line.substr(0, space)] = std::strtod(&line[space + 1], nullptr);
  }
  fmt::print(stderr, "  {}: {} goals, first return at minute {:.1f}, longest wait {:.1f} minutes, for goal {}\n",
             run.name(), run.results.at("goals_reached"), run.results.at("first_return_minute"),
             run.results.at("longest_wait_minutes"), run.results.at("longest_wait_goal"));
  if (!run.meetsTheGoals()) fmt::print(stderr, "{}", contentsOf(run.diary));
}

/// Plays every run, `jobs` at a time.
void playAll(std::vector<Run>& runs, int jobs) {
  // Points into `runs`, which therefore must not grow or shrink while this plays.
  std::map<pid_t, Run*> running;
  // Starts runs until `jobs` are going, then blocks until one ends and frees its place: with 30
  // runs and 4 jobs, the fifth starts when the first of the four is done. `jobs` must be at least
  // 1, or the wait finds no child and throws.
  for (auto next = runs.begin(); next != runs.end() || !running.empty();) {
    if (next != runs.end() && std::ssize(running) < jobs) {
      start(*next);
      running[next->process] = &*next;
      ++next;
      continue;
    }
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    if (ended < 0) throw Error("lost a run");
    // The wait takes any child of this process, so one that is not among the runs is ignored.
    if (const auto found = running.find(ended); found != running.end()) {
      finish(*found->second, status);
      running.erase(found);
    }
  }
}

/// Each newcomer on each seed, in a process of its own since the client's state is static.
void playOverSeeds(const std::vector<Kind>& kinds) {
  const drive::TemporaryFolder folder;
  std::vector<Run> runs;
  for (const auto kind : kinds) {
    // The seeds are consecutive: from 5 on, three seeds are 5, 6 and 7.
    for (uint64_t seed = playSeed(); seed < playSeed() + hourChoice().seeds; ++seed) {
      const auto stem = folder.path() / fmt::format("{}-{}", kind, seed);
      runs.push_back({.kind = kind, .seed = seed, .figures = stem.string() + ".txt", .diary = stem.string() + ".log"});
    }
  }
  playAll(runs, hourChoice().jobs);

  for (const auto kind : kinds) {
    const auto ofKind = filtered(runs, [&](const Run& run) { return run.kind == kind; });
    // `choose` says which end is the bad one: the fewest goals, but the latest return.
    const auto worst = [&](std::string_view figure, auto choose) {
      return choose(mapped(ofKind, [&](const Run& run) { return run.results.at(std::string(figure)); }));
    };
    const auto least = [](const auto& values) { return std::ranges::min(values); };
    const auto most = [](const auto& values) { return std::ranges::max(values); };
    const auto name = kindName(kind);
    report(name + "_goals_reached_min", worst("goals_reached", least));
    // One seed without a return is enough to make this infinite: 22, 28 and infinity give
    // infinity.
    report(name + "_first_return_minute_max", worst("first_return_minute", most));
    report(name + "_longest_wait_minutes_max", worst("longest_wait_minutes", most));
    report(name + "_best_stage_min", worst("best_stage", least));
  }
}

}  // namespace

HourChoice& hourChoice() {
  static HourChoice choice;
  return choice;
}

/// New accounts played for an hour of game time by players who do what the guide says.
void firstHour() {
  const auto& choice = hourChoice();
  // Without a name every kind is played, each in a process of its own, even on a single seed.
  if (choice.newcomer.empty()) return playOverSeeds(enumValues<Kind>());
  const auto kind = parseEnum<Kind>(choice.newcomer, true);
  if (!kind) throw Error("there is no newcomer \"{}\"", choice.newcomer);
  if (choice.seeds > 1) return playOverSeeds({*kind});
  playTheHour(*kind);
}

}  // namespace bench
