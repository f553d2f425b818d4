/*
 * Plays films through a page's video node and checks the picture on screen, the reported time and
 * how playback ends, for good and unplayable files.
 */
#include "engine/ui/Display.h"
#include "engine/ui/Video.h"
#include "support/Assets.h"
#include "support/Testing.h"

namespace {

class Video : public testing::Test {
 protected:
  void SetUp() override {
    assets.copyFixture("red_second.webm", "video/red.webm");
    page.setActive(true);
    page.child("openingObj").setActive(true);
  }

  /// The decoder runs in real time.
  static bool waitUntil(const std::function<bool()>& condition) { return stepUntilDone(condition); }

  ExtraAssets assets;
  // Must stay declared before video, whose initializer looks its node up in this page.
  ui::Node page = ui::Display::canvas().instantiate("start/PageTitle");
  ui::Video video = page.child("video");
};

TEST_F(Video, ShowsItsPicturesTellsItsTimeAndEnds) {
  video.play("video/red.webm");
  EXPECT_TRUE(waitUntil([] { return ui::Display::pixelAt({360, 640}).r > 0.8f; }));
  EXPECT_TRUE(waitUntil([&] { return !video.isPlaying(); }));
  // The time is still readable after the end and has not gone back to zero.
  EXPECT_NEAR(video.time(), 1, 0.2);

  video.play("video/red.webm");
  // Hiding the page stops the film at once, as no frame is stepped before the check.
  page.setActive(false);
  EXPECT_FALSE(video.isPlaying());
}

TEST_F(Video, OneThatIsMissingOrDamagedEndsWithAWarning) {
  // This file exists but holds no film, while none.webm is never written.
  assets.write("video/torn.webm", "no film");
  for (const auto* key : {"video/none.webm", "video/torn.webm"}) {
    LogCapture log;
    video.play(key);
    EXPECT_TRUE(waitUntil([&] { return !video.isPlaying(); }));
    EXPECT_TRUE(log.saw(key));
  }
}

}  // namespace
