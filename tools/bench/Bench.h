#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Each benchmark prints its figures with `report`. Those that play the game need a process of their own.
namespace bench {

/// Seconds on the wall clock, or with --cpu-time the processor time of all this process's threads.
double now();

double secondsOf(const auto& work) {
  const double before = now();
  work();
  return now() - before;
}

void report(std::string_view name, double value);
/// A figure beside the same work's baseline in this run, and their ratio: on a shared machine an absolute time moves
/// from run to run, and the ratio much less.
void report(std::string_view name, double value, std::string_view baselineName, double baseline);

/// What the screens benchmark opens and lists: by default every screen, and the names of those over the goal.
struct ScreenChoice {
  std::vector<std::string> only;
  bool listsAll = false;
};
ScreenChoice& screenChoice();
/// Whether each new picture costs a fixed time, as the tests give it, rather than what the clock says: under a profiler
/// a frame then makes the pictures that it makes at full speed.
bool& fixedPictureCost();

/// The seed of the games that the benchmarks play: the same seed taps the same way. Another shows that a figure is not
/// the luck of one path.
uint64_t& playSeed();

/// How the hour benchmark plays: each kind of newcomer, or only `newcomer`, on `seeds` seeds from `playSeed` on, `jobs`
/// games at once, and prints the worst of each figure over the seeds; on one seed, one newcomer's own figures.
struct HourChoice {
  std::string newcomer;
  int seeds = 10;
  int jobs = 4;
};
HourChoice& hourChoice();

void bigNumbers();
void simulation();
void frames();
void batterySaver();
void screenOpenings();
/// The long list, with the caches in `caches`: a run that finds none there is a first run, and says so in its figures'
/// names.
void longList(const std::filesystem::path& caches);
void drawnMemory();
void memoryGrowth();
/// Plays hours of game time: slow, so not among the defaults.
void firstHour();
/// What the start benchmark times from outside: it draws the title and the first frame of the stage, and prints `now`.
void startGame(const std::filesystem::path& dataDir);
/// The start benchmark's baseline: makes the display, draws a frame with nothing in it, and prints `now`.
void startBare();

}  // namespace bench
