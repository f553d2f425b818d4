/*
 * Takes a veteran's game through the shortcut of each screen that has an objective and expects
 * that screen to open within the limit.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "drive/Driver.h"
#include "game/screens/Screens.h"
#include "support/Testing.h"

namespace {

TEST(Shortcuts, EveryObjectiveLeadsToItsScreen) {
  drive::Driver game({.veteran = true});
  game.start();
  for (const UI::Type screen : UIMeta::types()) {
    const auto objectives = UIManager::objectivesDoneAt(screen);
    if (objectives.empty()) continue;
    UIManager::GuideShortCut(objectives.front());
    EXPECT_TRUE(stepUntil([&] { return UIManager::isActive(screen); }, 5)) << enumName(screen);
    stepSeconds(1);
    // Closing popups and going back a page keeps one shortcut's screen from standing open under
    // the next.
    UIManager::HideAllPopup();
    UIManager::onBackCall(UI::Layer::Page);
    stepSeconds(2);
  }
  EXPECT_THAT(game.takeProblems(), testing::IsEmpty());
}

}  // namespace
