#include <CLI/CLI.hpp>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "bench/Bench.h"

namespace bench {
namespace {

bool usesProcessorTime = false;

double processorTimeOfChildren() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Runs this program again, and answers how many seconds that took: with `untilItSays`, until the moment on `now`'s
/// clock that it prints last rather than until it ends, so that what it does after the moment is not counted.
double runChild(std::vector<std::string> arguments, bool untilItSays = false) {
  arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe"));
  if (usesProcessorTime) arguments.emplace_back("--cpu-time");
  if (screenChoice().listsAll) arguments.emplace_back("--all-screens");
  if (fixedPictureCost()) arguments.emplace_back("--fixed-pictures");
  for (const auto& screen : screenChoice().only) arguments.insert(arguments.end(), {"--screen", screen});
  arguments.insert(arguments.end(), {"--seed", std::to_string(playSeed())});
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::array<int, 2> output{-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (untilItSays) {
    if (pipe(output.data()) != 0) throw Error("no pipe to read \"{}\" from", fmt::join(arguments, " "));
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
  }

  const auto clock = usesProcessorTime ? processorTimeOfChildren : now;
  const double before = clock();
  pid_t child = 0;
  int status = 0;
  const bool isSpawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  std::string said;
  if (untilItSays) {
    close(output[1]);
    std::array<char, 256> buffer{};
    for (ssize_t count = 0; (count = read(output[0], buffer.data(), buffer.size())) > 0;)
      said.append(buffer.data(), count);
    close(output[0]);
  }
  if (!isSpawned || waitpid(child, &status, 0) < 0 || status != 0) {
    throw Error("\"{}\" failed", fmt::join(arguments, " "));
  }
  if (!untilItSays) return clock() - before;
  const auto lines = text::split(text::trim(said), "\n");
  const auto moment = lines.empty() ? std::nullopt : text::tryDouble(lines.back());
  if (!moment) throw Error("\"{}\" said no moment: {}", fmt::join(arguments, " "), said);
  // A process's processor time counts from its own start; the wall clock is the machine's.
  return usesProcessorTime ? *moment : *moment - before;
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

/// The median of starts of the whole program up to its first frame of the stage, loading and the sandbox's start
/// included, beside the median of a bare program's start up to its first frame, which makes the display and draws
/// nothing. Fades pass on the stepped clock.
void start() {
  constexpr int Runs = 5;
  const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("velkor-bench-{}", getpid());
  const auto launch = [&] { return runChild({"--start-in", dataDir}, true); };
  launch();  // makes the account and caches the tables
  std::vector<double> times;
  std::vector<double> bareTimes;
  // By turns, so that both meet the same business of the machine.
  for (int run = 0; run < Runs; ++run) {
    times.push_back(launch());
    bareTimes.push_back(runChild({"--start-bare"}, true));
  }
  std::filesystem::remove_all(dataDir);
  report("start_ms", median(times) * 1000, "bare_start_ms", median(bareTimes) * 1000);
}

/// The long list in a process whose caches are a folder of its own, twice: as a first run draws it, and as every later
/// run does, with the pictures and compiled layouts that the first kept. In the caches that every program of the
/// machine shares, what a run before had kept was there or not as the builds run since had left the files, which each
/// build begins anew when they are full, and the figure moved between the two.
void list() {
  const auto caches = std::filesystem::temp_directory_path() / fmt::format("velkor-bench-caches-{}", getpid());
  std::filesystem::remove_all(caches);
  runChild({"--list-in", caches});
  runChild({"--list-in", caches});
  std::filesystem::remove_all(caches);
}

const OrderedMap<std::string, void (*)()> Benchmarks{
    {"numbers", bigNumbers},  {"sim", simulation},         {"frames", frames}, {"saver", batterySaver},
    {"start", start},         {"screens", screenOpenings}, {"list", list},     {"memory", drawnMemory},
    {"growth", memoryGrowth}, {"hour", firstHour}};

}  // namespace

ScreenChoice& screenChoice() {
  static ScreenChoice choice;
  return choice;
}

bool& fixedPictureCost() {
  static bool isFixed = false;
  return isFixed;
}

uint64_t& playSeed() {
  static uint64_t seed = 1;
  return seed;
}

double now() {
  timespec time{};
  clock_gettime(usesProcessorTime ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC, &time);
  return time.tv_sec + time.tv_nsec * 1e-9;
}

namespace {

std::string shown(double value) { return fmt::format("{:.{}f}", value, std::abs(value) < 1 ? 3 : 1); }

}  // namespace

void report(std::string_view name, double value) {
  fmt::print("{} {}\n", name, shown(value));
  std::fflush(stdout);
}

void report(std::string_view name, double value, std::string_view baselineName, double baseline) {
  fmt::print("{} {}  {} {}  ratio {:.3g}\n", name, shown(value), baselineName, shown(baseline), value / baseline);
  std::fflush(stdout);
}

}  // namespace bench

int main(int argc, char** argv) try {
  const auto all = keysOf(bench::Benchmarks);
  std::vector<std::string> chosen = filtered(all, [](const auto& name) { return name != "hour"; });
  std::filesystem::path dataDir;

  CLI::App app("Measures Velkor with the veteran account, and prints one \"name value\" a line.");
  app.add_option("benchmarks", chosen, "All but hour by default")->check(CLI::IsMember(all));
  app.add_flag("--cpu-time", bench::usesProcessorTime, "Count processor time, not wall time: for a busy machine");
  app.add_flag("--all-screens", bench::screenChoice().listsAll, "List every screen's opening, not only the slow ones");
  app.add_option("--screen", bench::screenChoice().only, "Open only these screens (repeatable): for a profile");
  app.add_flag("--fixed-pictures", bench::fixedPictureCost(),
               "Give each new picture a fixed cost, as the tests do, rather than the clock's: for a profile");
  app.add_option("--seed", bench::playSeed(), "Tap with another seed, to see whether a figure holds on another path");
  app.add_option("--seeds", bench::hourChoice().seeds, "How many seeds the hour plays, from --seed on")
      ->check(CLI::PositiveNumber);
  app.add_option("--jobs", bench::hourChoice().jobs, "How many hours are played at once")->check(CLI::PositiveNumber);
  app.add_option("--newcomer", bench::hourChoice().newcomer,
                 "Play the hour with this newcomer alone: eager, guided or literal")
      ->check(CLI::IsMember({"eager", "guided", "literal"}));
  app.add_option("--start-in", dataDir)->group("");
  bool startsBare = false;
  app.add_flag("--start-bare", startsBare)->group("");
  std::filesystem::path listCaches;
  app.add_option("--list-in", listCaches)->group("");
  CLI11_PARSE(app, argc, argv);

  if (!dataDir.empty()) {
    bench::startGame(dataDir);
  } else if (!listCaches.empty()) {
    bench::longList(listCaches);
  } else if (startsBare) {
    bench::startBare();
  } else if (chosen.size() == 1) {
    bench::Benchmarks.at(chosen.front())();
  } else {
    for (const auto& name : chosen) bench::runChild({name});
  }
} catch (const std::exception& failure) {
  fmt::print(stderr, "velkor-bench: {}\n", failure.what());
  return 1;
}
