/*
 * Levels up a hero through the interface against a sandbox server reached by its address, replaces
 * that server with a new one on the same data folder, and checks after a second start that exactly
 * one level was gained and kept.
 */
#include "drive/Driver.h"
#include "game/data/hero/Hero.h"
#include "game/data_set/HeroDataSet.h"
#include "game/scene/StartMain.h"
#include "sandbox/core/Listener.h"
#include "support/Testing.h"
#include "util/Setting.h"

namespace {

namespace fs = std::filesystem;

struct RunningServer {
  explicit RunningServer(const fs::path& folder) : server({.dataDir = folder, .veteran = true}) {}

  // Declared before the listener, which is built from it and is destroyed first.
  sandbox::Server server;
  sandbox::Listener listener{server};
};

TEST(Loopback, AHeroKeepsItsNewLevelWhenTheServerRestarts) {
  constexpr int Marwen = 1001;
  const TestFolder folder("loopback");
  std::optional<RunningServer> running(folder);
  drive::Driver driver({.server = running->listener.address()});
  const auto level = [] { return HeroDataSet::getHero(Marwen)->level; };

  driver.start();
  const int firstLevel = level();
  driver.tap("BottomMenu/knightBtn");
  driver.tap("HeroList/expansionBtn");
  driver.tap("HeroListPage/uiFilter/Wind");
  driver.tap("HeroListPage/uiFilter/RangeDealer");
  driver.tap("HeroListPage/scroll/0");
  driver.tap("HeroInfo/levelUpBtn");
  driver.waitUntil([&] { return level() > firstLevel; }, "the level-up");

  // Destroys the old listener and server before building the new pair, whose address may differ:
  // hence the new URL below.
  running.emplace(folder);
  Setting::serviceUrl = running->listener.address();
  StartMain::returnToTitle();
  driver.expect(UI::Type::Title);
  driver.start();

  // One from each start.
  EXPECT_EQ(driver.network().sentTo("player/main").size(), 2u);
  EXPECT_EQ(level(), firstLevel + 1);
  EXPECT_THAT(driver.takeProblems(), testing::IsEmpty());
}

}  // namespace
