#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/screens/Tutorial.h"
#include "support/Screens.h"
#include "support/Testing.h"

namespace {

constexpr int EnchantTutorial = 1;

struct Tutorial : testing::Test {
  Tutorial() { driver.start(); }
  ~Tutorial() override { EXPECT_THAT(driver.takeProblems(), testing::IsEmpty()); }

  drive::Driver driver{{}};
};

}  // namespace

TEST_F(Tutorial, AWaitingStepPressesItsTargetOnceAndTheTutorialIsNotRepeated) {
  driver.open(UI::Type::Enchant);
  int presses = 0;
  widget("Enchant/RangeDealer/tutorialLevelUpBtn").on("click", [&] { ++presses; });
  driver.tap("Tutorial/nextBtn");
  driver.back();
  EXPECT_FALSE(driver.canTap("Tutorial/nextBtn"));
  driver.tap("Tutorial/indicatorBtn");
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(UITutorialScreen::instance->isPlaying());

  driver.tap("BottomMenu/homeBtn");
  driver.wait(1);
  driver.open(UI::Type::Enchant);
  driver.wait(1);
  EXPECT_EQ(driver.network().sentTo("contents/view_tutorial").size(), 1);
}

TEST_F(Tutorial, AWaitingStepWithoutItsTargetTakesAnyTap) {
  UIManager::PlayTutorial(EnchantTutorial);
  driver.tap("Tutorial/nextBtn");
  driver.tap("Tutorial/nextBtn");
  EXPECT_FALSE(UITutorialScreen::instance->isPlaying());
}
