/*
 * Starts the driver before a test's body and takes the problems it gathered once the body is over,
 * so that a single one fails the test.
 */
#include "support/Playing.h"

#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/core/Clock.h"
#include "util/LoadingManager.h"

PlayingTest::PlayingTest() { driver.start(); }

PlayingTest::~PlayingTest() { EXPECT_THAT(driver.takeProblems(), testing::IsEmpty()); }

void PlayingTest::ensureScreen(UI::Type type, UI::Layer layer) {
  // A type that is registered already keeps its own row.
  if (!UIManager::isRegistered(type)) UIMeta::screen<UIBase>(type, "dev/TestShop", layer).add();
}

void PlayingTest::waitForStage() {
  const auto isBack = [] {
    return CombatMain::IsStageMode() && CombatMain::isPlaying() && CombatMain::stageViewEnable &&
           !LoadingManager::GetNowLoading();
  };
  // Gives the stage 30 to come back; the pace is then checked once, not waited for.
  driver.waitUntil(isBack, "the stage", 30);
  EXPECT_EQ(engine::Clock::timeScale(), 1);
}

std::string PlayingTest::lastFields(std::string_view path) {
  const auto sent = driver.network().sentTo(path);
  if (sent.empty()) return "(never sent)";
  std::vector<std::string> pairs;
  for (const auto& [name, value] : sent.back().fields) {
    if (name != "login_token") pairs.push_back(name + "=" + value);
  }
  return fmt::to_string(fmt::join(pairs, " "));
}
