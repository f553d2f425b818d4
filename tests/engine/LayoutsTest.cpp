#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Error.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Display.h"
#include "engine/ui/Widgets.h"
#include "support/Testing.h"

namespace {

namespace Display = ui::Display;

/// The loader thread works in real time.
bool stepUntilLoaded(std::string_view layout) {
  return stepUntilDone([layout] { return Display::isLoaded(layout); });
}

// A layout loaded ahead is ready before anything asks for it, and makes its items as one loaded on demand would; a
// name that has no file is only reported where it is made.
TEST(Layouts, LoadAheadInTheBackgroundAndLeaveFaultsToTheirFirstUse) {
  LogCapture log;
  Display::loadAhead({"testing/Early", "testing/NoSuchLayout"});
  ASSERT_TRUE(stepUntilLoaded("testing/Early"));
  EXPECT_FALSE(Display::isLoaded("testing/NoSuchLayout"));
  EXPECT_THAT(log.errors, testing::IsEmpty());

  const auto early = Display::canvas().instantiate("testing/Early");
  EXPECT_EQ(ui::Text(early.child("label")).get(), "Early");
  EXPECT_TRUE(early.child("slot/iconImage"));
  early.object().destroy();
  EXPECT_THAT([] { Display::canvas().instantiate("testing/NoSuchLayout"); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("testing/NoSuchLayout")));
}

// One wanted while it still loads is finished there and then; the load ahead that was under way leaves it be.
TEST(Layouts, OneWantedWhileItLoadsAheadIsMadeAtOnce) {
  Display::loadAhead({"testing/Wanted"});
  const auto wanted = Display::canvas().instantiate("testing/Wanted");
  EXPECT_TRUE(Display::isLoaded("testing/Wanted"));
  EXPECT_EQ(ui::Text(wanted.child("label")).get(), "Wanted");
  stepSeconds(1);
  EXPECT_TRUE(Display::isLoaded("testing/Wanted"));
  const auto again = Display::canvas().instantiate("testing/Wanted");
  EXPECT_EQ(ui::Text(again.child("label")).get(), "Wanted");
  for (const auto& made : {wanted, again}) made.object().destroy();
}

// A layout loaded ahead waits for its first copy however long that takes; then, once it made none since the unloading
// before, it goes at the next, and the next copy loads it again. The copies made before live on.
TEST(Layouts, OneThatMadeNoCopySinceTheUnloadingBeforeGoesAtTheNext) {
  Display::loadAhead({"testing/Later"});
  ASSERT_TRUE(stepUntilLoaded("testing/Later"));
  for (int unloading = 0; unloading < 3; ++unloading) engine::Assets::unloadUnused();
  EXPECT_TRUE(Display::isLoaded("testing/Later"));

  const auto first = Display::canvas().instantiate("testing/Later");
  engine::Assets::unloadUnused();
  EXPECT_TRUE(Display::isLoaded("testing/Later"));
  engine::Assets::unloadUnused();
  EXPECT_FALSE(Display::isLoaded("testing/Later"));
  const auto second = Display::canvas().instantiate("testing/Later");
  EXPECT_TRUE(Display::isLoaded("testing/Later"));
  for (const auto& made : {first, second}) {
    EXPECT_EQ(ui::Text(made.child("label")).get(), "Later");
    made.object().destroy();
  }
}

// The layouts of each version of the game are compiled into a folder of their own; the first start of a new version
// removes the folders of those before, which would otherwise pile up with every update, and keeps its own.
TEST(Layouts, TheCacheHoldsTheCompiledLayoutsOfTheVersionInUseAlone) {
  namespace fs = std::filesystem;
  const TestFolder folder("layout-cache");
  const auto caches = folder / "caches";
  for (const auto* older : {"1f2e", "3d4c"}) fs::create_directories(caches / older);
  const auto version = [&](std::string_view name, std::string_view page) {
    const auto layouts = folder / name / "layouts";
    fs::create_directories(layouts / "kit");
    std::ofstream(layouts / "kit" / "Page.qml") << page;
    return layouts;
  };
  const auto held = [&] {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(caches)) folders.push_back(entry.path());
    return folders;
  };
  const auto one = version("one", "Item {}");
  const auto other = version("other", "Item { width: 1 }");
  const auto copy = version("copy", "Item {}");

  const auto first = Display::layoutCacheFolder(one, caches);
  EXPECT_THAT(held(), testing::ElementsAre(first));
  std::ofstream(first / "Page.qmlc") << "compiled";
  EXPECT_EQ(Display::layoutCacheFolder(one, caches), first);
  EXPECT_TRUE(fs::exists(first / "Page.qmlc")) << "the folder in use keeps what was compiled into it";
  EXPECT_EQ(Display::layoutCacheFolder(copy, caches), first) << "another copy of the same version";
  EXPECT_TRUE(fs::exists(first / "Page.qmlc"));

  const auto second = Display::layoutCacheFolder(other, caches);
  EXPECT_NE(second, first);
  EXPECT_THAT(held(), testing::ElementsAre(second));
  std::ofstream(other / "kit" / "Page.qml") << "Item { width: 2 }";
  const auto changed = Display::layoutCacheFolder(other, caches);
  EXPECT_NE(changed, second) << "a piece of the kit changed";
  EXPECT_THAT(held(), testing::ElementsAre(changed));
}

// The program may end while layouts still load ahead: it waits for them rather than destroy what the loader thread
// reads. A crash at the end fails the other process; it depends on the moment, so the end is tried several times.
TEST(Layouts, TheProgramEndsCleanlyWhileLayoutsLoadAhead) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    EXPECT_TRUE(passesInAnotherProcess([] {
      Display::loadAhead({"testing/Early", "testing/Wanted", "testing/Later"});
      std::exit(testing::Test::HasFailure());
    }));
  }
}

}  // namespace
