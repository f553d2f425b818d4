#include "control/widgets/UIPointer.h"
#include "drive/Sight.h"
#include "engine/ui/Display.h"
#include "support/Testing.h"

namespace {

namespace Display = ui::Display;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<std::string> faultsOf(std::string screen, const ui::Node& root) {
  return drive::faultsInSight({{std::move(screen), root}});
}

struct Sight : testing::Test {
  Sight() { page.setActive(true); }

  ui::Node page = Display::canvas().instantiate("testing/Sight");
};

}  // namespace

TEST_F(Sight, ACountPastItsGoalIsAFaultOnTheScreensOfGoals) {
  const ui::Text count = page.child("count");
  struct Case {
    const char *screen, *text;
    bool isFault;
  };
  const Case cases[] = {{"Mission", "(7/5)", true},
                        {"Mission", "(5/5)", false},
                        {"Mission", "(1,234/5,000)", false},
                        {"Mission", "(12,000/5,000)", true},
                        {"StageMain", "Defeat monsters\n11/10", true},
                        {"PopupSeasonalEvent", "11/5", true},
                        // Held against needed is no goal; a date and a rate are no counts.
                        {"HeroInfo", "30/20", false},
                        {"Mission", "2027/01/06", false},
                        {"StageMain", "120/60s", false}};
  for (const auto& [screen, text, isFault] : cases) {
    count.set(text);
    EXPECT_THAT(faultsOf(screen, page), SizeIs(isFault ? 1 : 0)) << screen << " " << text;
  }
}

TEST_F(Sight, ARewardsPopupWithNothingInItIsAFaultOnceItsRewardsAreRevealed) {
  const auto popup = Display::canvas().instantiate("reward/PopupRewardList");
  popup.setActive(true);
  EXPECT_THAT(faultsOf("RewardList", popup), SizeIs(1));
  EXPECT_THAT(faultsOf("Mail", popup), IsEmpty());

  const auto closeBtn = popup.child("closeBtn");
  closeBtn.setActive(false);
  EXPECT_THAT(faultsOf("RewardList", popup), IsEmpty()) << "still being revealed";

  popup.child("scroll").instantiate("reward/SlotResultRewardAnim").setActive(true);
  closeBtn.setActive(true);
  EXPECT_THAT(faultsOf("RewardList", popup), IsEmpty());
}

// The unnamed label above the target is what an arrow above it used to cover.
TEST_F(Sight, AnArrowOverATextIsAFaultAndOneAimedBesideItsTargetCoversNone) {
  const auto target = page.child("target");
  const auto arrow = target.instantiate("frame/GuideArrow");
  arrow.setActive(true);
  auto& pointer = arrow.view<UIPointer>();
  pointer.pointAt(target);
  EXPECT_THAT(faultsOf("Home", page), IsEmpty());
  EXPECT_NE(arrow.string("side"), "top");
  EXPECT_FALSE(arrow.flag("inside")) << "there is room beside it";

  arrow.setProperty("side", std::string("top"));
  EXPECT_THAT(faultsOf("Home", page), testing::ElementsAre(testing::HasSubstr("Token shop")));
}

// Icons count as texts do, and so do those drawn over the arrow, which would hide it, unless a backdrop of a screen of
// their own lies between.
TEST_F(Sight, AnArrowKeepsClearOfTheIconsAroundAndOverIt) {
  const auto target = page.child("target");
  const auto arrow = target.instantiate("frame/GuideArrow");
  arrow.setActive(true);
  auto& pointer = arrow.view<UIPointer>();
  auto icons = Display::canvas().instantiate("testing/SightIcons");
  icons.setActive(true);
  pointer.pointAt(target);
  EXPECT_EQ(arrow.string("side"), "left") << "a text above, icons below and on the right";
  EXPECT_THAT(faultsOf("Home", page), IsEmpty());
  icons.setActive(false);
  icons.object().destroy();

  const auto popup = Display::canvas().instantiate("kit/Modal");
  popup.setActive(true);
  icons = Display::canvas().instantiate("testing/SightIcons");
  icons.setActive(true);
  pointer.pointAt(target);
  EXPECT_EQ(arrow.string("side"), "bottom") << "the icons are a popup's, over its dim";
  icons.setActive(false);
  icons.object().destroy();
  popup.setActive(false);
  popup.object().destroy();
}

// A plate drawn over the arrow hides it, as the menu's bar hides a tab's sheet under it: that is no place for it.
TEST_F(Sight, AnArrowUnderAPlateIsAFault) {
  const auto target = page.child("target");
  const auto arrow = target.instantiate("frame/GuideArrow");
  arrow.setActive(true);
  arrow.view<UIPointer>().pointAt(target);
  arrow.setProperty("side", std::string("bottom"));
  const auto bar = Display::canvas().instantiate("testing/SightBar");
  bar.setActive(true);
  EXPECT_THAT(faultsOf("Enchant", page), testing::ElementsAre(testing::HasSubstr("the plate over it")));
  arrow.view<UIPointer>().pointAt(target);
  EXPECT_NE(arrow.string("side"), "bottom");
  EXPECT_THAT(faultsOf("Enchant", page), IsEmpty());
  bar.setActive(false);
  bar.object().destroy();
}

// A popup that fills the screen with a picture, as a knight's story or a recruit's reveal does, hides the page under
// it: its plates are not over the page's arrow, which is out of sight.
TEST_F(Sight, AnArrowUnderAPopupOfAPictureIsNoFault) {
  const auto target = page.child("target");
  const auto arrow = target.instantiate("frame/GuideArrow");
  arrow.setActive(true);
  arrow.view<UIPointer>().pointAt(target);
  arrow.setProperty("side", std::string("bottom"));
  const auto popup = Display::canvas().instantiate("testing/SightScenery");
  popup.setActive(true);
  EXPECT_THAT(faultsOf("Enchant", page), IsEmpty());
  popup.setActive(false);
  popup.object().destroy();
}

// As the tutorial's pointer lies over every screen, and a page hides the screens under it.
TEST_F(Sight, ATextUnderAPageIsNotCoveredByAnArrowOverThePage) {
  Display::canvas().instantiate("kit/Page").setActive(true);
  const auto arrow = Display::canvas().instantiate("frame/GuideArrow");
  arrow.setActive(true);
  arrow.view<UIPointer>().pointAt(page.child("target"));
  EXPECT_EQ(arrow.string("side"), "top") << "nothing is in its way";
  EXPECT_THAT(faultsOf("Tutorial", arrow), IsEmpty());
}

// While a cut scene plays, the interface under it is out of sight, though its screens stay open: an arrow there covers
// nothing, not even the texts that the scene draws where it stands.
TEST_F(Sight, AnArrowOnAScreenOutOfSightCoversNothing) {
  const auto target = page.child("target");
  const auto arrow = target.instantiate("frame/GuideArrow");
  arrow.setActive(true);
  arrow.view<UIPointer>().pointAt(target);
  arrow.setProperty("side", std::string("top"));
  const auto scene = Display::canvas().instantiate("testing/Sight");
  scene.setActive(true);
  page.setAlpha(0);
  EXPECT_THAT(faultsOf("Enchant", page), IsEmpty());
  scene.object().destroy();
}

// The tutorial's pointer over a popup, where a text of the page under it lies behind the popup's frame.
TEST_F(Sight, ATextBehindAPopupsFrameIsNotCoveredByAnArrowOnThePopup) {
  const auto popup = Display::canvas().instantiate("kit/Dialog");
  popup.setActive(true);
  const auto arrow = popup.instantiate("frame/GuideArrow");
  arrow.setActive(true);
  arrow.view<UIPointer>().pointAt(page.child("target"));
  arrow.setProperty("side", std::string("top"));
  struct Case {
    int height;
    float alpha;
    bool isCovered;
  };
  // A frame that does not reach the text, and one that is still fading in, hide nothing.
  for (const auto& [height, alpha, isCovered] : {Case{800, 1, false}, Case{120, 1, true}, Case{800, 0.5f, true}}) {
    popup.setProperty("frameHeight", height);
    popup.setAlpha(alpha);
    EXPECT_THAT(faultsOf("Tutorial", popup), SizeIs(isCovered ? 1 : 0)) << "a frame " << height << " high at " << alpha;
  }
  popup.object().destroy();
}
