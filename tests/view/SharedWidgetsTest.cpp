/*
 * Checks small shared widgets one at a time: the damage ranking, the skill button, the hero
 * thumbnail, the illustration manager and the flash on a value. Each test instantiates a layout on
 * the canvas through one helper, calls the view directly and then steps frames or seconds itself.
 * There is no driver here, so a test that needs game data or running time makes its own session.
 */
#include "engine/ui/Markup.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "support/Screens.h"
#include "support/Session.h"
#include "view/stage/StageSkillBtn.h"
#include "view/stage/UIContentsRanking.h"
#include "view/widgets/SlotUnitThumb.h"
#include "view/widgets/UIFullIllustManager.h"

namespace {

// Activates the node after making it, so a test can read isShown without depending on the state in
// which the layout was saved.
ui::Node shown(std::string_view layout) {
  const ui::Node node = ui::Display::canvas().instantiate(layout);
  node.setActive(true);
  return node;
}

}  // namespace

TEST(SharedWidgets, TheDamageRankingShowsNamesLiterallyAndHidesItsSpareRows) {
  const ui::Node ranking = shown("stage/UIContentsRanking");
  // The first name holds a markup tag. It must survive as typed once the markup is taken out, or a
  // player's name could style the row. Two entries leave the third row spare, and it has to be
  // hidden.
  ranking.view<UIContentsRanking>().Init({{1, "<b>Ada", 1200}, {2, "Bo", 900}});
  const auto rows = ranking.child("slotList").children();
  EXPECT_EQ(ui::Markup::plain(ui::Text(rows.at(0).child("txtName")).get()), "<b>Ada");
  EXPECT_TRUE(rows.at(1).isShown());
  EXPECT_FALSE(rows.at(2).isShown());
}

TEST(SharedWidgets, ASkillButtonIgnoresTapsWhileItRests) {
  Session session;
  const ui::Node button = shown("stage/StageSkillBtn");
  button.view<StageSkillBtn>().onCreate(2);
  const ui::Text timeLeft = button.child("CooltimeText");

  tap(button);
  // Accepts two values because the countdown from one minute may have passed into its first second
  // by the time the text is read.
  EXPECT_THAT(timeLeft.get(), testing::AnyOf("01:00", "00:59"));
  stepSeconds(30);
  tap(button);
  // The texts have the fixed form mm:ss, so comparing them as strings orders them by time. A tap
  // that restarted the rest after 30 seconds would read about 01:00 and fail.
  EXPECT_LT(timeLeft.get(), "00:32");
  stepSeconds(32);
  EXPECT_FALSE(timeLeft.isShown());
  tap(button);
  EXPECT_TRUE(timeLeft.isShown());
}

TEST(SharedWidgets, AThumbnailShowsOnlyAKnownHero) {
  const ui::Node thumb = shown("widgets/SlotUnitThumb");
  // Known and unknown ids alternate on one thumbnail, so that a picture left over from the known
  // hero before would be noticed.
  for (const int heroId : {1001, -1, 1002, 0}) {
    thumb.view<SlotUnitThumb>().Build(heroId, 0);
    stepFrames();
    EXPECT_EQ(thumb.child("thumbnailImage").isShown(), heroId > 0) << heroId;
  }
}

TEST(SharedWidgets, OnlyTheLatestIllustrationShowsWhateverIsAskedForAndEachIsMadeOnce) {
  Session session;
  const ui::FigureView figure = shown("kit/Figure");
  UIFullIllustManager illustrations(figure);
  std::vector<int> answered;
  const auto made = [&] { return figure.stage().children().size(); };
  const auto shownFigures = [&] {
    return filtered(figure.stage().getAllInChildren<engine::Skeleton>(),
                    [](auto* skeleton) { return skeleton->figure() && skeleton->object().isActiveInHierarchy(); })
        .size();
  };

  // Only the latest request is answered, once its picture shows; those before it are dropped.
  const auto answer = [&](int heroId) { return [&answered, heroId] { answered.push_back(heroId); }; };
  illustrations.ShowFullIllust(1001, answer(1001));
  illustrations.ShowFullIllust(-7, answer(-7));
  illustrations.ShowFullIllust(1002, 99, answer(1002));
  // None of the three requests is answered at once. After the frames only the last one is,
  // although it asks for a skin that has no picture.
  EXPECT_THAT(answered, testing::IsEmpty());
  stepFrames();
  EXPECT_THAT(answered, testing::ElementsAre(1002));
  EXPECT_EQ(shownFigures(), 1u);

  // The skin without a picture keeps the hero's own under its key; the awakened skin shows its own look, and the
  // ghost the hero's.
  const auto before = made();
  const auto shownFigure = [&] {
    for (auto* skeleton : figure.stage().getAllInChildren<engine::Skeleton>()) {
      if (skeleton->figure() && skeleton->object().isActiveInHierarchy()) return skeleton->figure()->key;
    }
    return std::string();
  };
  for (const int skin : {99, 0, 1, 99, 0}) illustrations.ShowFullIllust(1002, skin);
  illustrations.ShowFullIllust(1002, 1);
  EXPECT_EQ(shownFigure(), "hero_1002_1");
  illustrations.ShowFullIllust(1002, SoulDungeonDataSet::constModel()->ghost_skin_id);
  EXPECT_EQ(shownFigure(), "hero_1002");
  illustrations.ShowFullIllust(1001);
  stepFrames();
  // The nine requests since the first count add just two figures. Skins asked for again reuse
  // theirs, and skin 99 falls back on the figure that already stood there.
  EXPECT_EQ(made(), before + 2);
  EXPECT_EQ(shownFigures(), 1u);
  illustrations.SetAllIllustActive(false);
  EXPECT_EQ(shownFigures(), 0u);
}

TEST(SharedWidgets, AValueFlashesAndSettles) {
  const LogCapture log;
  const ui::Node value = shown("kit/Label");
  const ui::Clip flash = value.instantiate("widgets/UIResourceDirection");
  flash.setActive(true);
  flash.restart();
  stepSeconds(0.1);
  // Both sides of the flash are read: larger than normal after a tenth of a second, and exactly 1
  // again a second later, so that repeated flashes cannot leave the value enlarged.
  EXPECT_GT(value.number("scale"), 1);
  stepSeconds(1);
  EXPECT_EQ(value.number("scale"), 1);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}
