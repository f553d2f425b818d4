/*
 * Runs a two-cue subtitle text against a clock and reads which labels are visible at chosen
 * moments: inside a cue, in the gap, after a pause and past the end.
 */
#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "game/cutscene/SubtitleDisplayer.h"
#include "support/Testing.h"

TEST(SubtitleDisplayer, FollowsTheFilmThroughGapsAndPauses) {
  const auto root = UIManager::overlayNode().instantiate("cutscene/Subtitles");
  root.setActive(true);
  const auto shown = [&] {
    std::string all;
    for (const ui::Text label : root.children()) all += label.isShown() && label.alpha() > 0 ? label.get() : "";
    return all;
  };
  auto& subtitles = root.view<SubtitleDisplayer>();
  subtitles.videoTime = engine::Clock::unscaledTime;
  // Lines end in CR LF, the first cue has two lines, and the second cue's text is itself a number,
  // which must not be taken for a cue's index.
  subtitles.SetSubtitleAsset(
      "1\r\n00:00:01,000 --> 00:00:02,500\r\nOne\r\nand two\r\n\r\n2\r\n00:00:04,000 --> 00:00:06,000\r\n3\r\n");
  subtitles.Play();
  stepSeconds(2);
  EXPECT_EQ(shown(), "One\nand two");
  stepSeconds(1.5);
  EXPECT_EQ(shown(), "");

  subtitles._isPaused = true;
  stepSeconds(5);
  subtitles._isPaused = false;
  stepSeconds(1.5);
  // The five paused seconds do not count: 3.5 + 1.5 = 5 s, inside the second cue.
  EXPECT_EQ(shown(), "3");
  stepSeconds(2);
  EXPECT_FALSE(root.child("text1").isShown() || root.child("text2").isShown());
}
