#include <filesystem>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/ui/Display.h"
#include "support/Testing.h"

namespace {

TEST(Kit, DrawsWithoutAWarning) {
  LogCapture log;
  const auto catalogue = ui::Display::canvas().instantiate("kit/Catalogue");
  catalogue.setActive(true);
  for (const int look : {0, 1}) {
    catalogue.setProperty("look", look);
    stepSeconds(1);
    ui::Display::screenshot(shotsFolder() / fmt::format("kit-{}.png", look));
  }
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

// A label's key is read again whenever the texts change, as when the player picks another language; a text that code
// or the layout wrote in its place stays.
TEST(Kit, ALabelShowsItsKeysTextAgainWhenTheTextsChangeButNotOverAWrittenOne) {
  const auto previous = ui::Display::setTranslator([](const std::string& key) { return "Hello " + key; });
  const auto surfaces = ui::Display::canvas().instantiate("testing/Surfaces");
  const ui::Text keyed = surfaces.child("keyed");
  const ui::Text written = surfaces.child("written");
  EXPECT_EQ(keyed.string("text"), "Hello COMMON.CONFIRM");
  EXPECT_EQ(written.string("text"), "Written");

  ui::Display::setTranslator([](const std::string& key) { return "Bonjour " + key; });
  EXPECT_EQ(keyed.string("text"), "Bonjour COMMON.CONFIRM");
  keyed.set("Mine");
  ui::Display::setTranslator([](const std::string& key) { return "Hallo " + key; });
  EXPECT_EQ(keyed.string("text"), "Mine");
  EXPECT_EQ(written.string("text"), "Written");

  keyed.setProperty("key", std::string());
  EXPECT_EQ(keyed.string("text"), "Mine");
  ui::Display::setTranslator(previous);
  surfaces.object().destroy();
}

TEST(Kit, ATextTakesTheColoursOfTheSurfaceThatItIsMovedTo) {
  const auto surfaces = ui::Display::canvas().instantiate("testing/Surfaces");
  const ui::Node label = surfaces.child("keyed");
  EXPECT_TRUE(label.flag("paper"));
  const ui::Value inkOnParchment = label.item().get("color");
  label.object().setParent(surfaces.child("sky").object());
  EXPECT_FALSE(label.flag("paper"));
  EXPECT_NE(label.item().get("color"), inkOnParchment);
  surfaces.object().destroy();
}

// A label takes its colour, its darkening and the least size it shrinks to from what it lies on, its outline and its
// size, and follows them as they change, until the layout or code gives it its own.
TEST(Kit, ALabelsColourAndLeastSizeFollowItsLooksUntilTheyAreGiven) {
  const auto surfaces = ui::Display::canvas().instantiate("testing/Surfaces");
  const ui::Node plain = surfaces.child("keyed");
  const ui::Node outlined = surfaces.child("outlined");
  const ui::Node title = surfaces.child("title");
  const ui::Value ink = plain.item().get("color");
  const ui::Value cream = outlined.item().get("color");
  EXPECT_NE(ink, cream);
  EXPECT_TRUE(plain.flag("darken"));
  EXPECT_FALSE(outlined.flag("darken"));
  EXPECT_GT(outlined.number("outlineWidth"), 0);
  EXPECT_FALSE(title.flag("darken"));
  EXPECT_EQ(title.item().get("color"), cream);
  EXPECT_EQ(plain.number("minSize"), 16);
  EXPECT_EQ(title.number("minSize"), 16);

  outlined.setProperty("outlineWidth", 0);
  EXPECT_EQ(outlined.item().get("color"), ink);
  EXPECT_TRUE(outlined.flag("darken"));
  plain.setProperty("size", 12);
  EXPECT_EQ(plain.number("minSize"), 12);
  plain.setProperty("size", 30);
  EXPECT_EQ(plain.number("minSize"), 16);

  // Given, they stay; what was not given still follows.
  title.setProperty("minSize", 20);
  title.setProperty("size", 40);
  EXPECT_EQ(title.number("minSize"), 20);
  const engine::Color gold = engine::Color::rgb(0xffd45c);
  plain.setColor(gold);
  plain.object().setParent(surfaces.child("sky").object());
  EXPECT_EQ(plain.item().get("color"), ui::Value(gold));
  EXPECT_FALSE(plain.flag("darken"));
  outlined.object().setParent(surfaces.child("sky").object());
  EXPECT_EQ(outlined.item().get("color"), cream);
  surfaces.object().destroy();
}

// An icon's name picks its sprite, in the atlas "ui" when it names none, until code writes a sprite of its own.
TEST(Kit, AnIconShowsItsNamedSpriteAtItsSizeUntilASpriteIsWritten) {
  const auto surfaces = ui::Display::canvas().instantiate("testing/Surfaces");
  const ui::Node icon = surfaces.child("icon");
  EXPECT_EQ(icon.string("sprite"), "ui/star");
  EXPECT_EQ(icon.size(), engine::Vec2(48, 48));
  icon.setProperty("size", 64);
  icon.setProperty("name", std::string("icon/engine"));
  EXPECT_EQ(icon.string("sprite"), "icon/engine");
  EXPECT_EQ(icon.size(), engine::Vec2(64, 64));

  icon.setProperty("sprite", std::string("ui/close"));
  icon.setProperty("name", std::string("star"));
  EXPECT_EQ(icon.string("sprite"), "ui/close");
  surfaces.object().destroy();
}

// An icon stands in the middle of its cell in a box, also one moved into it later, unless its layout aligns it
// otherwise.
TEST(Kit, AnIconInABoxStandsInTheMiddleOfItsCellUnlessAlignedOtherwise) {
  const auto surfaces = ui::Display::canvas().instantiate("testing/Surfaces");
  surfaces.setActive(true);
  const ui::Node box = surfaces.child("box");
  const ui::Node moved = surfaces.child("sky/icon");
  moved.object().setParent(box.object());
  const float middle = (box.size().x - 48) / 2;
  EXPECT_EQ(surfaces.child("box/centred").position().x, middle);
  EXPECT_EQ(surfaces.child("box/leftward").position().x, 0);
  EXPECT_EQ(moved.position().x, middle);
  surfaces.object().destroy();
}

// Every kind of text of the kit shrinks until it fits a place too small for it at its own size, rather than being cut.
TEST(Kit, EveryKindOfTextShrinksToFitItsPlace) {
  LogCapture log;
  const auto texts = ui::Display::canvas().instantiate("testing/LongTexts");
  texts.setActive(true);
  ui::Display::draw();
  // A wrapping text runs too low at its own size, any other too far across.
  const std::pair<const char*, bool> kinds[] = {{"body", true},     {"caption", true},     {"label", false},
                                                {"heading", false}, {"title", false},      {"outlined", false},
                                                {"button", false},  {"smallButton", false}};
  for (const auto& [name, wraps] : kinds) {
    const ui::Node text = texts.child(name);
    const bool needsRoom =
        wraps ? text.number("implicitHeight") > text.size().y : text.number("implicitWidth") > text.size().x;
    EXPECT_TRUE(needsRoom) << name << " fits without shrinking";
  }
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  texts.object().destroy();
}

// A button's face has the theme's radius and outline unless it is given its own, and then looks as a plate given them;
// rimmed, it has the theme's brass rim as well.
TEST(Kit, AFaceTakesTheThemesLooksUnlessGivenItsOwn) {
  const auto faces = ui::Display::canvas().instantiate("testing/Faces");
  faces.setActive(true);
  ui::Display::draw();
  const auto pixelsOf = [&](std::string_view name) {
    const engine::Rect area = faces.child(name).bounds();
    std::vector<engine::Color> pixels;
    for (float y = area.y + 0.5f; y < area.y + area.height; ++y) {
      for (float x = area.x + 0.5f; x < area.x + area.width; ++x) pixels.push_back(ui::Display::shownAt({x, y}));
    }
    return pixels;
  };
  for (const auto& [face, plate] :
       {std::pair("face", "plate"), {"givenFace", "givenPlate"}, {"rimmedFace", "rimmedPlate"}}) {
    const auto faced = pixelsOf(face);
    const auto plated = pixelsOf(plate);
    ASSERT_EQ(faced.size(), plated.size()) << face;
    EXPECT_GT(faced.size(), 0) << face;
    const auto differing = std::ranges::mismatch(faced, plated);
    EXPECT_EQ(differing.in1, faced.end()) << face << " differs first at pixel " << differing.in1 - faced.begin();
  }
  faces.object().destroy();
}

// A button shows the red dot that its layout gives it from the start, and one that code turns on later; a button given
// none shows none. Alike otherwise, the two differ only where the dot sits, on the top right corner.
TEST(Kit, AButtonShowsTheRedDotThatItsLayoutGivesIt) {
  const auto buttons = ui::Display::canvas().instantiate("testing/RedDots");
  buttons.setActive(true);
  const auto cornerOf = [&](std::string_view name) {
    const engine::Rect area = buttons.child(name).bounds();
    return ui::Display::shownAt({area.x + area.width - 6, area.y + 6});
  };
  stepSeconds(1);
  ui::Display::draw();
  EXPECT_NE(cornerOf("marked"), cornerOf("plain"));
  buttons.child("plain").setProperty("redDot", true);
  stepSeconds(1);
  ui::Display::draw();
  EXPECT_EQ(cornerOf("marked"), cornerOf("plain"));
  buttons.object().destroy();
}

// A plate whose colours change only downwards is drawn narrow, its middle column standing for all the others, and then
// widened: it must look exactly as it does drawn whole, of any size and look, a fraction of a pixel high or not.
TEST(Kit, APlateDrawnNarrowAndWidenedLooksAsOneDrawnWhole) {
  constexpr std::string_view Plates[] = {"frame", "face", "hollow", "card", "badge", "slot", "square", "short"};
  const auto drawn = [&](bool isWidened) {
    ui::Display::widenPlates(isWidened);
    const auto page = ui::Display::canvas().instantiate("testing/Plates");
    page.setActive(true);
    ui::Display::draw();
    std::map<std::string_view, std::vector<engine::Color>> pixels;
    for (const auto name : Plates) {
      const engine::Rect area = page.child(name).bounds();
      for (float y = area.y + 0.5f; y < area.y + area.height; ++y) {
        for (float x = area.x + 0.5f; x < area.x + area.width; ++x)
          pixels[name].push_back(ui::Display::shownAt({x, y}));
      }
    }
    // So that no picture drawn one way stands for the other.
    page.object().destroy();
    stepFrames();
    ui::Display::draw();
    engine::Assets::unloadUnused();
    return pixels;
  };
  const auto whole = drawn(false);
  const auto widened = drawn(true);
  for (const auto name : Plates) {
    ASSERT_EQ(widened.at(name).size(), whole.at(name).size()) << name;
    EXPECT_GT(whole.at(name).size(), 0) << name;
    const auto differing = std::ranges::mismatch(widened.at(name), whole.at(name));
    EXPECT_EQ(differing.in1, widened.at(name).end())
        << name << " differs first at pixel " << differing.in1 - widened.at(name).begin();
  }
}

// Plates of one look and height share the narrow picture that each is widened from, whatever their widths: each must
// look as it does drawn whole, the longer one widened from what the shorter one drew, and one whose colour changes at
// the same size from a narrow picture of its new colour.
TEST(Kit, PlatesOfOtherWidthsShareTheirNarrowPictureByLook) {
  constexpr std::string_view Plates[] = {"short", "long"};
  const auto drawn = [&](bool isWidened) {
    ui::Display::widenPlates(isWidened);
    const auto page = ui::Display::canvas().instantiate("testing/PlateWidths");
    page.setActive(true);
    std::vector<std::vector<engine::Color>> pixels;
    for (const bool isRed : {false, true}) {
      page.setProperty("isRed", isRed);
      ui::Display::draw();
      for (const auto name : Plates) {
        const engine::Rect area = page.child(name).bounds();
        auto& plate = pixels.emplace_back();
        for (float y = area.y + 0.5f; y < area.y + area.height; ++y) {
          for (float x = area.x + 0.5f; x < area.x + area.width; ++x) plate.push_back(ui::Display::shownAt({x, y}));
        }
      }
    }
    page.object().destroy();
    stepFrames();
    ui::Display::draw();
    engine::Assets::unloadUnused();
    return pixels;
  };
  const auto whole = drawn(false);
  const auto widened = drawn(true);
  ASSERT_EQ(widened.size(), whole.size());
  EXPECT_NE(whole[0], whole[2]) << "the colour changes nothing";
  for (size_t plate = 0; plate < whole.size(); ++plate) {
    ASSERT_EQ(widened[plate].size(), whole[plate].size()) << plate;
    EXPECT_GT(whole[plate].size(), 0) << plate;
    const auto differing = std::ranges::mismatch(widened[plate], whole[plate]);
    EXPECT_EQ(differing.in1, widened[plate].end())
        << Plates[plate % 2] << (plate < 2 ? "" : ", red") << " differs first at pixel "
        << differing.in1 - widened[plate].begin();
  }
}

// A plate that an earlier run drew, narrow to be widened or whole, is the one it drew: a later run shows it pixel for
// pixel and draws none of them again.
TEST(Kit, PlatesKeptByAnEarlierRunLookAsDrawnAndAreNotDrawnAgain) {
  constexpr std::string_view Plates[] = {"frame", "face", "hollow", "card", "badge", "slot", "square", "short"};
  const TestFolder folder("plates");
  const std::filesystem::path file = folder / "pictures";
  struct KeepingNone {
    ~KeepingNone() {
      ui::Display::keepPicturesIn({});
      ui::Display::widenPlates(true);
    }
  } const keepingNone;
  // A run of its own, as it shows the plates, and how much it added to the file.
  const auto run = [&](bool isWidened) {
    ui::Display::widenPlates(isWidened);
    ui::Display::keepPicturesIn(file, 1 << 24);
    ui::Display::forgetWhatIsKept();
    const auto before = std::filesystem::exists(file) ? int64_t(std::filesystem::file_size(file)) : 0;
    const auto page = ui::Display::canvas().instantiate("testing/Plates");
    page.setActive(true);
    ui::Display::draw();
    std::vector<engine::Color> pixels;
    for (const auto name : Plates) {
      const engine::Rect area = page.child(name).bounds();
      for (float y = area.y + 0.5f; y < area.y + area.height; y += 3) {
        for (float x = area.x + 0.5f; x < area.x + area.width; x += 3) pixels.push_back(ui::Display::shownAt({x, y}));
      }
    }
    page.object().destroy();
    stepFrames();
    ui::Display::draw();
    ui::Display::keepPicturesIn({});  // which ends the run, and writes what it drew
    return std::pair(pixels, int64_t(std::filesystem::file_size(file)) - before);
  };
  for (const bool isWidened : {true, false}) {
    std::filesystem::remove(file);
    const auto [drawn, added] = run(isWidened);
    EXPECT_GT(added, 0) << isWidened;
    EXPECT_EQ(run(isWidened), std::pair(drawn, int64_t(0))) << isWidened;
  }
}

// Plates of as many heights as fill its bound many times over keep no more of their narrow pictures than it.
TEST(Kit, NarrowPicturesOfPlatesStayWithinTheirBound) {
  ui::Display::widenPlates(true);
  const auto page = ui::Display::canvas().instantiate("testing/PlateWidths");
  page.setProperty("heights", 100);
  page.setActive(true);
  ui::Display::draw();
  EXPECT_GT(ui::Display::narrowPlateBytes(), ui::Display::narrowPlateBound() / 2);
  EXPECT_LE(ui::Display::narrowPlateBytes(), ui::Display::narrowPlateBound());
  page.object().destroy();
  stepFrames();
  ui::Display::draw();
  engine::Assets::unloadUnused();
}

// While plates spring open, unfiltered, the middle of one whose columns there are alike, widened or drawn whole, is
// laid a fill a row: in every frame of its growing it must look as one laid pixel by pixel, translucent or not, where
// it lands off the whole pixels.
TEST(Kit, APlateThatSpringsLooksAsOneLaidPixelByPixel) {
  const auto frames = [&](bool isFilled, bool isWidened) {
    ui::Display::fillAlikeColumns(isFilled);
    ui::Display::widenPlates(isWidened);
    const auto page = ui::Display::canvas().instantiate("testing/SprungPlates");
    page.setActive(true);
    ui::Display::pixelAt({0, 0});  // every picture made
    ui::Clip(page.child("spring")).restart();
    std::vector<std::vector<engine::Color>> shown;
    // Set in each frame, so that both grow alike whatever the animation's clock.
    for (const double scale : {0.9, 0.9137, 0.937, 0.9503, 0.968, 0.9871, 1.013}) {
      stepFrames();
      page.child("springer").item().set("scale", scale);
      ui::Display::draw();
      auto& pixels = shown.emplace_back();
      for (float y = 90.5f; y < 830; y += 1) {
        for (float x = 20.5f; x < 700; x += 1) pixels.push_back(ui::Display::shownAt({x, y}));
      }
    }
    page.object().destroy();
    stepFrames();
    ui::Display::draw();
    engine::Assets::unloadUnused();
    return shown;
  };
  const auto laidByPixel = frames(false, true);
  for (const bool isWidened : {true, false}) {
    const auto laidByRow = frames(true, isWidened);
    ASSERT_EQ(laidByRow.size(), laidByPixel.size());
    for (size_t frame = 0; frame < laidByRow.size(); ++frame) {
      const auto differing = std::ranges::mismatch(laidByRow[frame], laidByPixel[frame]);
      EXPECT_EQ(differing.in1, laidByRow[frame].end())
          << (isWidened ? "widened" : "whole") << ", frame " << frame << " differs first at pixel "
          << differing.in1 - laidByRow[frame].begin();
    }
  }
  ui::Display::fillAlikeColumns(true);
  ui::Display::widenPlates(true);
  EXPECT_NE(laidByPixel.front(), laidByPixel.back()) << "the plates did not grow";
}

}  // namespace
