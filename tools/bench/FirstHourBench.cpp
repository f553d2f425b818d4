#include "base/Containers.h"
#include "base/Error.h"
#include "bench/Bench.h"
#include "drive/Driver.h"
#include "drive/Newcomer.h"
#include "game/data/player/Player.h"
#include "game/data_set/PlayerDataSet.h"

namespace bench {

/// A new account played for an hour of game time by a player who does what the guide says.
void firstHour() {
  constexpr double Minute = 60;
  constexpr double Length = 60 * Minute;
  drive::Driver driver({});
  drive::Newcomer newcomer(driver);
  newcomer.embark();
  newcomer.playFor(Length);
  if (const auto problems = driver.takeProblems(); !problems.empty()) throw Error("{}", fmt::join(problems, "\n"));

  for (const auto& entry : newcomer.diary()) fmt::print(stderr, "  {}\n", drive::Newcomer::describe(entry));
  double longestWait = 0;
  double lastGoal = 0;
  for (const auto& goal : newcomer.goals()) {
    report(fmt::format("goal_{}_{}_minute", goal.id, goal.objective), goal.time / Minute);
    longestWait = std::max(longestWait, goal.time - std::exchange(lastGoal, goal.time));
  }
  // A guide that stalls for the rest of the hour is the longest wait of all.
  longestWait = std::max(longestWait, newcomer.time() - lastGoal);
  report("goals_reached", countOf(newcomer.goals()));
  report("longest_wait_minutes", longestWait / Minute);
  const auto homecoming =
      std::ranges::find(newcomer.diary(), drive::Newcomer::Deed::Return, &drive::Newcomer::Entry::deed);
  if (homecoming != newcomer.diary().end()) report("first_return_minute", homecoming->time / Minute);
  report("returns", PlayerDataSet::player()->return_count);
  report("best_stage", std::ranges::max(mapped(newcomer.diary(), &drive::Newcomer::Entry::stage)));
  report("captain_level", PlayerDataSet::player()->level);
}

}  // namespace bench
