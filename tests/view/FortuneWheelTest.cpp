#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "support/Screens.h"
#include "util/LoadingManager.h"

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
  EXPECT_EQ(driver.network().sentTo("adv_contents/fortune_wheel").size(), 2u);
  EXPECT_EQ(AdvContentsDataSet::playerFortuneWheel()->adv_count, 1);
}
