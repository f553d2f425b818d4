#pragma once

#include <filesystem>
#include <string_view>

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

void bigNumbers();
void simulation();
void frames();
void batterySaver();
void screenOpenings();
void longList();
void drawnMemory();
void memoryGrowth();
/// Plays for an hour of game time: slow, so not among the defaults.
void firstHour();
/// What the start benchmark times from outside: it draws the title and the first frame of the stage.
void startGame(const std::filesystem::path& dataDir);

}  // namespace bench
