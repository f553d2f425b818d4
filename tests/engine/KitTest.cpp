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
    ui::Display::screenshot(fmt::format("{}kit-{}.png", testing::TempDir(), look));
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

}  // namespace
