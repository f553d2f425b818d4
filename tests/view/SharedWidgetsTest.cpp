#include "support/Screens.h"
#include "support/Session.h"
#include "view/stage/StageSkillBtn.h"
#include "view/widgets/SlotUnitThumb.h"
#include "view/widgets/UIFullIllustManager.h"

namespace {

ui::Node shown(std::string_view layout) {
  const ui::Node node = ui::Display::canvas().instantiate(layout);
  node.setActive(true);
  return node;
}

}  // namespace

TEST(SharedWidgets, ASkillButtonIgnoresTapsWhileItRests) {
  Session session;
  const ui::Node button = shown("stage/StageSkillBtn");
  button.view<StageSkillBtn>().onCreate(2);
  const ui::Text timeLeft = button.child("CooltimeText");

  tap(button);
  EXPECT_THAT(timeLeft.get(), testing::AnyOf("01:00", "00:59"));
  stepSeconds(30);
  tap(button);
  EXPECT_LT(timeLeft.get(), "00:32");
  stepSeconds(32);
  EXPECT_FALSE(timeLeft.isShown());
  tap(button);
  EXPECT_TRUE(timeLeft.isShown());
}

TEST(SharedWidgets, AThumbnailShowsOnlyAKnownHero) {
  const ui::Node thumb = shown("widgets/SlotUnitThumb");
  for (const int heroId : {1001, -1, 1002, 0}) {
    thumb.view<SlotUnitThumb>().Build(heroId, 0);
    stepFrames();
    EXPECT_EQ(thumb.child("thumbnailImage").isShown(), heroId > 0) << heroId;
  }
}

TEST(SharedWidgets, OnlyTheLatestIllustrationShowsWhateverIsAskedFor) {
  Session session;
  const ui::FigureView figure = shown("kit/Figure");
  UIFullIllustManager illustrations(figure);
  int callbacks = 0;

  illustrations.ShowFullIllust(1001, [&] { ++callbacks; });
  illustrations.ShowFullIllust(-7, [&] { ++callbacks; });
  illustrations.ShowFullIllust(1002, 99, [&] { ++callbacks; });
  stepFrames();

  EXPECT_EQ(callbacks, 3);
  const auto figures = filtered(figure.stage().getAllInChildren<engine::Skeleton>(),
                                [](auto* skeleton) { return bool(skeleton->figure()); });
  EXPECT_EQ(figures.size(), 1);
}
