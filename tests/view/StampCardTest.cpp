#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Display.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/screens/Event.h"
#include "sandbox/core/Call.h"
#include "support/Screens.h"
#include "util/Locale.h"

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

  bool isStamped(int stamp) { return widget(fmt::format("EventStamp/stamps/{}/stamp", stamp - 1)).isShown(); }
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
  ASSERT_TRUE(UIManager::isActive(Type::EventStamp));
  // As it says, a tap inside the card closes it as well as one beside it.
  ui::Display::tap(widget("EventStamp/stamps/7").bounds().center());
  driver.wait(0.5);
  EXPECT_FALSE(UIManager::isActive(Type::EventStamp));
}

TEST_F(StampCard, AFullCardIsClaimedByATapAndStartsOver) {
  holdStamps(10);
  openAfterAnAd();
  EXPECT_TRUE(widget("EventStamp/rewardEffect").isShown());
  EXPECT_EQ(groupLook(2), 2);
  ui::Display::tap(widget("EventStamp/speechText").bounds().center());
  driver.expect(Type::RewardList);
  EXPECT_EQ(AdvContentsDataSet::playerAdv()->stamp_count, 0);
  EXPECT_FALSE(isStamped(1));
  EXPECT_EQ(groupLook(1), 1);
}

// Only a card opened after an ad speaks; one opened to look is claimed without a toast.
TEST_F(StampCard, OnlyACardOpenedAfterAnAdToastsItsClaim) {
  std::vector<std::string> toasts;
  const auto listener = UIManager::onToast().add([&](const std::string& text) { toasts.push_back(text); });
  for (const bool isView : {false, true}) {
    holdStamps(10);
    UIManager::show(Type::EventStamp, PopupEventStampScreen::MakeParam(isView));
    driver.expect(Type::EventStamp);
    driver.wait(1);
    toasts.clear();
    driver.tap("EventStamp/rewardBtn");
    driver.expect(Type::RewardList);
    EXPECT_EQ(std::ranges::count(toasts, Locale::get("STAMP.TOAST_AFTER_REWARD")), isView ? 0 : 1) << isView;
    UIManager::hide(Type::RewardList);
    UIManager::hide(Type::EventStamp);
    driver.wait(0.5);
  }
  UIManager::onToast().remove(listener);
}

// The stamps fill the card from the left, each over its own star: the first fifth of the first group's plate holds
// the first stamp, whatever the number of stamps.
TEST_F(StampCard, EachStampSitsOverItsOwnPlaceFromTheLeft) {
  for (const int count : {1, 2, 7}) {
    holdStamps(count);
    openAfterAnAd();
    for (int stamp = 1; stamp <= count; ++stamp) {
      const engine::Rect plate = widget(fmt::format("EventStamp/groups/{}", (stamp - 1) / 5)).bounds();
      const engine::Vec2 centre = widget(fmt::format("EventStamp/stamps/{}/stamp", stamp - 1)).bounds().center();
      const float fifth = plate.width / 5, left = plate.x + static_cast<float>((stamp - 1) % 5) * fifth;
      EXPECT_GT(centre.x, left) << count << " stamps, stamp " << stamp;
      EXPECT_LT(centre.x, left + fifth) << count << " stamps, stamp " << stamp;
      EXPECT_TRUE(plate.contains(centre)) << count << " stamps, stamp " << stamp;
    }
    driver.back();
  }
}

// A card larger than the places on screen is full at its own size, as the server counts it.
TEST_F(StampCard, ACardIsFullAtItsOwnSizeNotAtThePlacesShown) {
  auto& card = *AdvContentsDataSet::GetStampConstModel();
  const int size = card.max_reward_count;
  card.max_reward_count = 12;
  holdStamps(10);
  openAfterAnAd();
  EXPECT_FALSE(widget("EventStamp/rewardEffect").isShown());
  EXPECT_EQ(textOf("EventStamp/closeText"), "Tap anywhere to close.");
  driver.tap("EventStamp/rewardBtn");
  EXPECT_TRUE(driver.network().sentTo("adv_contents/get_reward").empty());
  driver.back();

  holdStamps(12);
  openAfterAnAd();
  EXPECT_TRUE(widget("EventStamp/rewardEffect").isShown());
  EXPECT_TRUE(isStamped(10));
  card.max_reward_count = size;
}

// An ad watched for a ticket of the mine earns its stamp, as every rewarded ad does.
TEST_F(StampCard, AnAdForATicketOfTheMineEarnsAStamp) {
  holdStamps(3);
  driver.tap("StageMain/worldmapBtn");
  driver.expect(Type::Worldmap);
  driver.wait(2);
  driver.tap("Worldmap/magiciteMine");
  driver.expect(Type::MagiciteMine, 30);
  driver.tap("MagiciteMine/buyTicketBtn");
  driver.tap("PayAdv/advBtn");
  driver.expect(Type::RewardList);
  driver.tap("RewardList/closeBtn");
  driver.expect(Type::EventStamp);
  driver.wait(1);
  EXPECT_EQ(AdvContentsDataSet::playerAdv()->stamp_count, 4);
  EXPECT_TRUE(isStamped(4));
  EXPECT_FALSE(isStamped(5));
}
