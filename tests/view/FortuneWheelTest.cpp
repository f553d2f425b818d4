/*
 * Spins the fortune wheel through its widgets and checks that the prize, the button's look and the
 * stage's red dot follow the spins left. The fixture walks a veteran account from the stage to the
 * wheel before a test, and its destructor demands that the driver noted no problem. The first test
 * plays a free spin and then an ad spin, in that order, as the button changes its look after each.
 * The second sets the client's wheel record directly and publishes the change.
 */
#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "support/Screens.h"
#include "util/LoadingManager.h"
#include "util/MM.h"
#include "util/TimeControl.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct FortuneWheel : testing::Test {
  FortuneWheel() {
    driver.start();
    driver.tap("StageMain/eventsBtn");
    driver.tap("StageMain/fortuneWheelBtn");
    driver.expect(Type::FortuneWheel);
  }
  ~FortuneWheel() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  int look() { return static_cast<int>(widget("FortuneWheel/confirmBtn").number("look")); }

  /// The sector under the pointer once the wheel rests.
  int restingSector() {
    // Whole turns are dropped first, then the angle is counted backwards in steps of 45 degrees. A
    // rotation of 1935 leaves 135, and (360 - 135) / 45 gives sector 5. A rest at 0 gives 8, which
    // the remainder turns into sector 0.
    const double turned = std::fmod(widget("FortuneWheel/wheel").number("rotation"), 360.0);
    return static_cast<int>(std::lround((360.0 - turned) / 45.0)) % 8;
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(FortuneWheel, TheFreeSpinRestsOnItsPrizeAndAdSpinsWaitForTheirCooldown) {
  EXPECT_EQ(textOf("FortuneWheel/countText"), "Free spins left: 1");
  EXPECT_EQ(look(), 0);
  driver.tap("FortuneWheel/confirmBtn");
  driver.wait(1);
  driver.back();  // ignored while it turns
  EXPECT_TRUE(UIManager::isActive(Type::FortuneWheel));
  driver.expect(Type::RewardList, 5);
  const double rotation = widget("FortuneWheel/wheel").number("rotation");
  EXPECT_GE(rotation, 360.0);
  const int sector = restingSector();
  driver.wait(2);
  const auto shown = filtered(widget("RewardList/scroll").children(), &ui::Node::isShown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(textOf(fmt::format("FortuneWheel/sectors/{}/amountText", sector)),
            ui::Text(shown[0].child("amountText")).get());
  EXPECT_FALSE(LoadingManager::GetNowLoading());
  driver.back();
  EXPECT_FALSE(UIManager::isActive(Type::EventStamp));  // a free spin is no ad

  EXPECT_EQ(look(), 1);
  driver.tap("FortuneWheel/confirmBtn");
  driver.tap("StandIn/confirmBtn");  // the ad, watched
  driver.expect(Type::RewardList, 6);
  driver.wait(2);
  driver.back();
  driver.expect(Type::EventStamp);  // what an ad paid for leads to the stamp card
  driver.back();
  driver.wait(0.5);
  EXPECT_EQ(look(), 2);
  driver.tap("FortuneWheel/confirmBtn");
  // The tap made in look 2 sent nothing: the two requests are the free spin and the ad spin.
  EXPECT_EQ(driver.network().sentTo("adv_contents/fortune_wheel").size(), 2u);
  EXPECT_EQ(AdvContentsDataSet::playerFortuneWheel()->adv_count, 1);
}

// The wheel's button on the stage is marked while a free spin is left, or an ad spin whose cooldown is over.
TEST_F(FortuneWheel, TheStagesWheelButtonIsMarkedWhileAFreeSpinOrAReadyAdSpinIsLeft) {
  auto& wheel = *AdvContentsDataSet::playerFortuneWheel();
  const auto& rules = *AdvContentsDataSet::GetConstModel();
  // Read once for the whole table; the margins of 60 and 600 keep the cases clear of the time that
  // passes meanwhile.
  const int64_t now = TimeControl::getCurrentServerTime();
  const struct {
    const char* name;
    // Spins already used, not spins left: one below the limit means that one remains.
    int freeUsed;
    int adsUsed;
    int64_t adReadyAt;
    bool isMarked;
  } cases[] = {
      {"the last free spin and no ad spin", rules.fortune_wheel_free_count - 1, rules.fortune_wheel_adv_count, now - 60,
       true},
      {"the last free spin while the ads cool down", rules.fortune_wheel_free_count - 1, 0, now + 600, true},
      {"the last ad spin, ready", rules.fortune_wheel_free_count, rules.fortune_wheel_adv_count - 1, now - 60, true},
      {"the last ad spin, cooling down", rules.fortune_wheel_free_count, rules.fortune_wheel_adv_count - 1, now + 600,
       false},
      {"nothing left", rules.fortune_wheel_free_count, rules.fortune_wheel_adv_count, now - 60, false},
  };
  for (const auto& c : cases) {
    wheel.free_count = c.freeUsed;
    wheel.adv_count = c.adsUsed;
    wheel.adv_refresh_at = c.adReadyAt;
    MM::pub(MM::Key::FortuneWheelChange);
    EXPECT_EQ(widget("StageMain/fortuneWheelBtn").flag("redDot"), c.isMarked) << c.name;
  }
}
