#include "engine/assets/Assets.h"
#include "engine/ui/Display.h"
#include "support/Testing.h"

namespace {

namespace Display = ui::Display;
using engine::Color;
using engine::Vec2;

class Pictures : public testing::Test {
 protected:
  Pictures() { page.setActive(true); }

  /// Whether anything but the black ground shows in the widget, in the last frame or in a whole one.
  static bool isShown(const ui::Node& node, bool inLastFrame) {
    const engine::Rect area = node.bounds();
    for (float x = area.x + 4; x < area.x + area.width; x += area.width / 8) {
      for (float y = area.y + 4; y < area.y + area.height; y += area.height / 8) {
        const Color pixel = inLastFrame ? Display::shownAt({x, y}) : Display::pixelAt({x, y});
        if (pixel.r + pixel.g + pixel.b > 0.1f) return true;
      }
    }
    return false;
  }

  ui::Node page = Display::canvas().instantiate("testing/Pictures");
};

// Sixteen portraits, each drawn from a figure, cost many frames' worth of pictures. The first frame shows some at
// once, the others follow frame by frame, and a picture that is wanted whole waits for none of that.
TEST_F(Pictures, NewOnesBeyondAFramesShareFollowInTheNextFramesAndAScreenshotHasThemAll) {
  constexpr int Count = 16;
  const auto shown = [&] {
    int count = 0;
    for (int i = 0; i < Count; ++i) count += isShown(page.child(fmt::format("portrait{}", i)), true);
    return count;
  };
  for (const auto* other : {"arrow", "twin", "sky", "early", "late"}) page.child(other).setActive(false);
  Display::draw();
  const int first = shown();
  EXPECT_GE(first, 1);
  EXPECT_LT(first, Count);
  int frames = 1;
  for (int before = first; shown() < Count && frames < 2 * Count; ++frames) {
    Display::draw();
    EXPECT_GT(shown(), before) << "frame " << frames;
    before = shown();
  }
  EXPECT_EQ(shown(), Count);

  page.child("portrait0").item().set("sprite", std::string("portrait/hero_1020"));
  for (int i = 0; i < Count; ++i) EXPECT_TRUE(isShown(page.child(fmt::format("portrait{}", i)), false)) << i;
}

// What new pictures are expected to cost is learnt from what they cost since it was set: once it is set again, what
// the pictures made before cost holds back none of the next, which take as many frames to show as after a first
// setting.
TEST_F(Pictures, WhatEarlierPicturesCostIsForgottenWhenTheCostIsSet) {
  constexpr int Count = 16;
  for (const auto* other : {"arrow", "twin", "sky", "early", "late"}) page.child(other).setActive(false);
  // Small pictures, several of which fit in a frame.
  const auto portrait = [&](int i) { return page.child(fmt::format("portrait{}", i)); };
  for (int i = 0; i < Count; ++i) {
    portrait(i).item().set("sprite", std::string("ui/sky"));
    portrait(i).setSize({40.f + 2 * i, 40.f + 2 * i});
  }
  const auto framesToShowAll = [&] {
    for (int i = 0; i < Count; ++i) portrait(i).setActive(false);
    Display::draw();
    stepSeconds(2);
    engine::Assets::unloadUnused();  // so that each time they are made anew
    for (int i = 0; i < Count; ++i) portrait(i).setActive(true);
    int frames = 0;
    for (int shown = 0; shown < Count && frames < 10 * Count; ++frames) {
      Display::draw();
      shown = 0;
      for (int i = 0; i < Count; ++i) shown += isShown(portrait(i), true);
    }
    return frames;
  };
  const int first = framesToShowAll();
  EXPECT_EQ(framesToShowAll(), first);
  Display::setRasterisingCost(0.04, 0);  // ten frames' share each
  EXPECT_GT(framesToShowAll(), first);
  Display::setRasterisingCost(PictureCost, PixelCost);
  EXPECT_EQ(framesToShowAll(), first);
}

// Qt shares each fill of a tall picture among the threads of its pool, and waits for them, unless it is laid on one of
// them, and each handover costs more than the fill. So a frame is drawn there whole, in one handover.
TEST_F(Pictures, AFrameIsDrawnInOneHandoverToThePaintingThread) {
  Display::pixelAt({0, 0});  // every picture made
  page.setActive(false);     // so that all of the display is drawn again
  const int64_t before = Display::paintingHandoffs();
  Display::draw();
  EXPECT_EQ(Display::paintingHandoffs() - before, 1);
}

// The interface under the battery saver stays alive out of sight for hours: its pictures are let go meanwhile, and
// drawn again when it shows.
TEST_F(Pictures, ThoseBelowANodeOutOfSightAreLetGoUntilItShowsAgain) {
  const ui::Node portrait = page.child("portrait0");
  EXPECT_TRUE(isShown(portrait, false));
  Display::letGoOfPictures(page, true);
  Display::draw();
  EXPECT_FALSE(isShown(portrait, true));
  Display::letGoOfPictures(page, false);
  EXPECT_TRUE(isShown(portrait, false));
  EXPECT_TRUE(isShown(page.child("sky"), false));
}

// A wholly transparent picture, as a drawer folded away is, is neither made nor held, so that the caches can let it go;
// it is made once it shows.
TEST_F(Pictures, OneWhollyTransparentIsNeitherMadeNorHeldUntilItShows) {
  Display::pixelAt({0, 0});  // the page's other pictures made
  const ui::Node glow = page.child("glow");
  glow.setActive(true);
  glow.setAlpha(0);
  const int64_t before = Display::picturesMade();
  Display::pixelAt({0, 0});
  EXPECT_EQ(Display::picturesMade(), before);
  glow.setAlpha(0.5);
  const Color shown = Display::pixelAt(glow.bounds().center());
  EXPECT_GT(shown.r, 0.1f);
  const int64_t making = Display::picturesMade() - before;
  EXPECT_GT(making, 0);

  glow.setAlpha(0);
  Display::draw();
  stepSeconds(2);  // so that it was not asked for lately
  engine::Assets::unloadUnused();
  glow.setAlpha(0.5);
  EXPECT_EQ(Display::pixelAt(glow.bounds().center()), shown);
  EXPECT_EQ(Display::picturesMade(), before + 2 * making) << "it was held while transparent";
}

// A picture that shows seldom, as a cloud of the cover between two stages does, leaves the cache a second after it
// stops showing, without waiting for the unloading, but not while it shows, however long; another waits for the
// unloading.
TEST_F(Pictures, OneShownSeldomGoesASecondAfterItStopsShowing) {
  Display::pixelAt({0, 0});  // the page's other pictures made
  const auto madeToShowAgain = [&](const ui::Node& node, double hiddenSeconds) {
    node.setActive(true);
    EXPECT_TRUE(isShown(node, false));
    stepSeconds(2);
    Display::draw();
    node.setActive(false);
    Display::draw();  // lets go of what it showed
    stepSeconds(hiddenSeconds);
    const int64_t before = Display::picturesMade();
    node.setActive(true);
    EXPECT_TRUE(isShown(node, false));
    node.setActive(false);
    Display::draw();
    return Display::picturesMade() - before;
  };
  const ui::Node seldom = page.child("cover");
  EXPECT_EQ(madeToShowAgain(seldom, 0), 0) << "gone while it showed, or at once as it stopped";
  EXPECT_EQ(madeToShowAgain(seldom, 2), 1);
  EXPECT_EQ(madeToShowAgain(page.child("backdrop"), 2), 0);
}

// A rounded or mirrored picture is cut once and kept; what it is kept by must tell every look apart.
TEST_F(Pictures, ACutPictureIsKeptForItsOwnLooksOnly) {
  // The arrow points right: its tip is in the right half of the middle line.
  const auto pointsRight = [](const ui::Node& node) {
    const engine::Rect area = node.bounds();
    const float middle = area.y + area.height / 2;
    const Color left = Display::pixelAt({area.x + area.width * 0.3f, middle});
    const Color right = Display::pixelAt({area.x + area.width * 0.7f, middle});
    return right.r + right.g + right.b > left.r + left.g + left.b;
  };
  const ui::Node arrow = page.child("arrow");
  const ui::Node twin = page.child("twin");
  EXPECT_TRUE(pointsRight(arrow));
  EXPECT_FALSE(pointsRight(twin));
  arrow.item().set("mirror", true);
  twin.item().set("mirror", false);
  EXPECT_FALSE(pointsRight(arrow));
  EXPECT_TRUE(pointsRight(twin));

  const ui::Node sky = page.child("sky");
  const auto corner = [&] {
    const Color pixel = Display::pixelAt({sky.bounds().x + 1, sky.bounds().y + 1});
    return pixel.r + pixel.g + pixel.b;
  };
  const float square = corner();
  EXPECT_GT(square, 0.1f);
  sky.item().set("radius", 30.0);
  EXPECT_LT(corner(), 0.02f);
  sky.item().set("radius", 0.0);
  EXPECT_EQ(corner(), square);
}

// A picture on whole pixels is copied to the screen, which gives the pixels that filtering it would. Once it grows or
// shrinks, or comes back to its size, it must look as a picture first drawn that way does.
TEST_F(Pictures, ACopiedPictureThatScalesIsFilteredAsAFreshOneIs) {
  const ui::Node early = page.child("early");
  const ui::Node late = page.child("late");
  late.setActive(false);
  Display::pixelAt({0, 0});  // every picture made
  const auto differences = [&] {
    int count = 0;
    for (float x = 0; x < 160; x += 3) {
      for (float y = 0; y < 160; y += 3) {
        const Color one = Display::shownAt({x, 800 + y});
        const Color other = Display::shownAt({200 + x, 800 + y});
        count += std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > 0.001f;
      }
    }
    return count;
  };
  for (const double scale : {0.9, 1.0, 1.15}) {
    early.item().set("scale", scale);
    late.item().set("scale", scale);
    late.setActive(true);
    Display::draw();
    EXPECT_EQ(differences(), 0) << scale;
    late.setActive(false);
    Display::draw();
  }
}

// A popup's frame springs open with its pictures scaled unfiltered, which shows in the frames of its growing only: at
// rest, each is filtered as one that never sprang is, even one that is scaled at rest and so never copied.
TEST_F(Pictures, OneThatSpringsIsUnfilteredUntilItRests) {
  const ui::Node springer = page.child("springer");
  const ui::Node still = page.child("still");
  const auto differences = [&] {
    int count = 0;
    for (float x = 0; x < 160; x += 3) {
      for (float y = 0; y < 160; y += 3) {
        const Color one = Display::shownAt({x, 1000 + y});
        const Color other = Display::shownAt({200 + x, 1000 + y});
        count += std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > 0.001f;
      }
    }
    return count;
  };
  springer.setActive(true);
  still.setActive(true);
  Display::pixelAt({0, 0});  // every picture made, and shown filtered
  still.item().set("scale", 0.9);
  ui::Clip(page.child("spring")).restart();
  Display::draw();
  EXPECT_EQ(std::get<double>(springer.item().get("scale")), 0.9);
  EXPECT_GT(differences(), 0);
  stepSeconds(0.5);
  still.item().set("scale", 1.0);
  Display::draw();
  EXPECT_EQ(std::get<double>(springer.item().get("scale")), 1.0);
  EXPECT_EQ(differences(), 0);
}

// A picture that costs more than a frame has for new pictures is made a band of rows in each frame. It shows once it is
// whole, some frames later, and as it shows when it is made at once. What it costs is told by what it cost at other
// sizes, since another large document may cost a tenth as much a pixel.
TEST_F(Pictures, OneDearerThanAFrameFollowsWholeSomeFramesLater) {
  for (const auto* other : {"arrow", "twin", "sky", "early", "late"}) page.child(other).setActive(false);
  for (int i = 0; i < 16; ++i) page.child(fmt::format("portrait{}", i)).setActive(false);
  const ui::Node glow = page.child("glow");
  const auto samples = [&](bool inLastFrame) {
    std::vector<std::string> colors;
    for (float at = 8; at < 700; at += 23) {
      colors.push_back((inLastFrame ? Display::shownAt({at, at}) : Display::pixelAt({at, at})).hex());
      colors.push_back((inLastFrame ? Display::shownAt({at, 350}) : Display::pixelAt({at, 350})).hex());
    }
    return colors;
  };
  glow.setActive(true);
  Display::pixelAt({0, 0});  // made at once, which tells what it costs
  glow.setActive(false);
  const ui::Node sky = page.child("sky");
  sky.setActive(true);
  for (const float size : {600, 620, 640, 660, 680, 700}) {
    sky.setSize({size, size});
    Display::pixelAt({0, 0});  // a plain gradient, which costs little a pixel
  }
  sky.setActive(false);
  const auto resized = [&](float size) {
    glow.setActive(false);
    Display::draw();
    engine::Assets::unloadUnused();
    glow.setSize({size, size});
    glow.setActive(true);
  };

  resized(700);
  int frames = 0;
  for (; frames < 60 && !isShown(glow, true); ++frames) Display::draw();
  EXPECT_GT(frames, 1) << "made in the first frame";
  EXPECT_LT(frames, 60);
  const auto inBands = samples(true);
  resized(700);
  EXPECT_EQ(samples(false), inBands);
  glow.setActive(false);
}

// A picture that a list's clipping hides is out of sight though it lies on the canvas: it is made only once it scrolls
// near, and then shows.
TEST(ClippedPictures, OneFarOutsideWhatClipsItIsMadeOnlyOnceItScrollsNear) {
  const ui::Node page = Display::canvas().instantiate("testing/ClippedPictures");
  page.setActive(true);
  const ui::Node far = page.child("picture6");
  ASSERT_LT(far.bounds().y + far.bounds().height, 1280);
  const int64_t before = Display::picturesMade();
  Display::pixelAt({0, 0});
  const int64_t near = Display::picturesMade() - before;
  EXPECT_GT(near, 0);
  EXPECT_LT(near, 4) << "the pictures far below the box were made";

  page.child("column").setProperty("y", -far.bounds().y + 100);
  const Color middle = Display::pixelAt(far.bounds().center());
  EXPECT_GT(middle.r + middle.g + middle.b, 0.1f);
  EXPECT_GT(Display::picturesMade(), before + near);
  page.object().destroy();
}

// A picture inside a wholly transparent item, as a popup's title is while it has none, shows nothing: it is made only
// once the item shows, and then in the very frame it shows in.
TEST(SeeThroughPictures, OneInATransparentItemIsMadeOnlyOnceItShows) {
  const ui::Node page = Display::canvas().instantiate("testing/SeeThroughPictures");
  page.setActive(true);
  const ui::Node picture = page.child("picture1");
  const int64_t before = Display::picturesMade();
  Display::pixelAt({0, 0});
  EXPECT_EQ(Display::picturesMade(), before) << "a picture that shows nothing was made";

  page.child("holder").setProperty("opacity", 1);
  Display::draw();
  const Color middle = Display::shownAt(picture.bounds().center());
  EXPECT_GT(middle.r + middle.g + middle.b, 0.1f) << "the picture did not show in the frame that it came to show in";
  EXPECT_GT(Display::picturesMade(), before);
  page.object().destroy();
}

// A backdrop darkens, in its first frame, what the frame before left wherever nothing under it has changed since, and
// has the renderer draw anew under it only where something has: that frame must look as its next, in which it is drawn
// over all that lies under it, whether nothing changed under it, or a picture moved and another went as it came with a
// frame over it, under whose opaque middle it draws nothing; and one that went with its item as it came.
TEST(Backdrops, InItsFirstFrameOneLooksAsOneDrawnOverWhatLiesUnder) {
  const auto page = Display::canvas().instantiate("testing/Backdrop");
  page.setActive(true);
  const auto leaving = page.instantiate("testing/Leaving");
  leaving.setActive(true);
  const auto samples = [] {
    std::vector<std::string> colors;
    for (float y = 4; y < 1280; y += 13) {
      for (float x = 4; x < 720; x += 11) colors.push_back(Display::shownAt({x, y}).hex());
    }
    return colors;
  };
  Display::pixelAt({0, 0});  // every picture made
  Display::draw();
  const auto firstAndNext = [&](const char* backdrop) {
    const int64_t before = Display::framesDarkened();
    page.child(backdrop).setActive(true);
    Display::draw();
    EXPECT_EQ(Display::framesDarkened(), before + 1);
    const auto first = samples();
    Display::draw();
    return std::pair(first, samples());
  };
  const auto [still, stillNext] = firstAndNext("first");
  EXPECT_EQ(still, stillNext);
  page.child("first").setActive(false);
  Display::draw();
  const Color skyUnder = Display::shownAt({164, 664});
  page.child("mark").item().set("y", 600.0);
  page.child("extra").setActive(false);
  leaving.object().destroy();
  stepFrames();
  page.child("frame").setActive(true);
  const auto [moved, movedNext] = firstAndNext("second");
  EXPECT_EQ(moved, movedNext);
  // The picture shows where it went, and the sky where it and the other were.
  EXPECT_NE(Display::shownAt({164, 664}).hex(), skyUnder.hex());
  EXPECT_EQ(Display::shownAt({164, 164}).hex(), Display::shownAt({600, 164}).hex());
  EXPECT_EQ(Display::shownAt({464, 815}).hex(), Display::shownAt({600, 815}).hex());
  page.object().destroy();
}

}  // namespace
