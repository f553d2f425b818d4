/*
 * Checks when the loading overlays block taps, when their callbacks run and which of them count
 * their starts. The fixture makes the overlays anew for each test and puts a button on the popup
 * layer, whose tappability tells whether an overlay is in the way. Callbacks add one character
 * each to a shared string, which shows their order and number at once.
 */
#include "control/ui/LoadingOverlays.h"
#include "control/ui/UIManager.h"
#include "engine/ui/Display.h"
#include "support/Testing.h"
#include "util/LoadingManager.h"

namespace {

using namespace LoadingManager;
using enum LoadingType;

class Overlays : public testing::Test {
 protected:
  void SetUp() override {
    LoadingOverlays::create();
    stepFrames();  // the overlays of an earlier game are gone at the end of the frame
    button.setActive(true);
  }
  void TearDown() override { button.object().destroy(); }

  Callback<> note(char mark) {
    return [this, mark] { calls += mark; };
  }
  bool isBlocked() const { return !ui::Display::canTap(button); }

  ui::Node button = UIManager::layerNode(UI::Layer::Popup).instantiate("kit/Button");
  std::string calls;
};

TEST_F(Overlays, AnEarlyEndWaitsUntilTheScreenWasCovered) {
  for (const auto& [type, time] : {std::pair{Common, 0.75}, {CommonWhite, 1.0}, {GuildBoss, 0.6}}) {
    SCOPED_TRACE(enumName(type));
    calls.clear();
    startLoading(type, note('S'));
    endLoading(type, note('E'));
    EXPECT_FALSE(GetNowLoading());
    // For Common the checks fall at 0.65, 1.4 and 1.6 seconds. S must have come by the second, and
    // E only between the last two, although the end was asked for at the very start.
    stepSeconds(time - 0.1);
    EXPECT_EQ(calls, "");
    stepSeconds(time);
    EXPECT_EQ(calls, "S");
    EXPECT_TRUE(isBlocked());
    stepSeconds(0.2);
    EXPECT_EQ(calls, "SE");
    EXPECT_FALSE(isBlocked());
  }
}

TEST_F(Overlays, AStartDuringTheFadeOutStaysUpAndEachCallbackRunsOnce) {
  startLoading(Common);
  stepSeconds(1);
  endLoading(Common, note('E'));
  stepSeconds(0.3);
  startLoading(Common, note('1'));
  startLoading(Common, note('2'));
  stepSeconds(3);
  // The interrupted end still reports, while the second start takes the place of the first, whose
  // callback is dropped.
  EXPECT_EQ(calls, "E2");
  EXPECT_TRUE(isBlocked());
}

TEST_F(Overlays, TheServerOverlayBlocksAtOnceSpinsLateAndDoesNotCount) {
  const auto spinner = UIManager::layerNode(UI::Layer::Loading).child("spinner");
  startLoading(Server);
  stepSeconds(0.8);
  startLoading(Server);
  stepSeconds(0.8);
  EXPECT_TRUE(isBlocked());
  EXPECT_FALSE(spinner.isShown());
  stepSeconds(0.3);
  EXPECT_TRUE(spinner.isShown());
  // One end is enough after two starts, since this overlay keeps no count.
  endLoading(Server);
  EXPECT_FALSE(isBlocked());
}

TEST_F(Overlays, TheTransparentOverlayCountsAndASwitchedOffOneNeverStarts) {
  // An end without a start must not take the count to -1: two starts would then make it 1, and the
  // first end would already unblock.
  endLoading(Transparent);
  startLoading(Transparent);
  startLoading(Transparent);
  endLoading(Transparent, note('E'));
  EXPECT_TRUE(isBlocked());
  endLoading(Transparent);
  EXPECT_FALSE(isBlocked());

  SetCanLoading(Stage, false);
  startLoading(Stage, note('S'));
  stepSeconds(2);
  EXPECT_EQ(calls, "E");
}

}  // namespace
