#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/screens/Event.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"

using testing::IsEmpty;
using UI::Type;

namespace {

struct StampCard : testing::Test {
  StampCard() { driver.start(); }
  ~StampCard() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  /// Stamps as the server keeps them, and in the client's record.
  void holdStamps(int count) {
    driver.server().run([=](sandbox::Call& call) {
      call.state("player_adv").set("stamp_count", count);
      AdvContentsDataSet::SetPlayerAdv(call.state("player_adv"));
    });
  }

  void openAfterAnAd() {
    UIManager::show(Type::EventStamp, PopupEventStampScreen::MakeParam(false));
    driver.expect(Type::EventStamp);
    driver.wait(1);
  }

  bool isStamped(int stamp) { return widget(fmt::format("EventStamp/stamps/{}", stamp - 1)).isShown(); }
  int groupLook(int group) {
    return static_cast<int>(widget(fmt::format("EventStamp/groups/{}", group - 1)).number("look"));
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(StampCard, SevenStampsFillTheFirstGroupAndTheCardIsNotYetClaimed) {
  holdStamps(7);
  openAfterAnAd();
  EXPECT_TRUE(isStamped(7));
  EXPECT_FALSE(isStamped(8));
  EXPECT_EQ(groupLook(1), 2);
  EXPECT_EQ(groupLook(2), 1);
  EXPECT_EQ(textOf("EventStamp/closeText"), "Tap anywhere to close.");
  driver.tap("EventStamp/rewardBtn");
  EXPECT_TRUE(driver.network().sentTo("adv_contents/get_reward").empty());
}

TEST_F(StampCard, AFullCardIsClaimedByATapAndStartsOver) {
  holdStamps(10);
  openAfterAnAd();
  EXPECT_TRUE(widget("EventStamp/rewardEffect").isShown());
  EXPECT_EQ(groupLook(2), 2);
  driver.tap("EventStamp/rewardBtn");
  driver.expect(Type::RewardList);
  EXPECT_EQ(AdvContentsDataSet::playerAdv()->stamp_count, 0);
  EXPECT_FALSE(isStamped(1));
  EXPECT_EQ(groupLook(1), 1);
}
