#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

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

// A layout that made no copy since the unloading before goes at the next, and the next copy loads it again; one loaded
// ahead counts its load as a copy, so that it waits for its first through a whole period between two unloadings and
// no longer. The copies made before live on.
TEST(Layouts, OneThatMadeNoCopySinceTheUnloadingBeforeGoesAtTheNext) {
  Display::loadAhead({"testing/Later"});
  ASSERT_TRUE(stepUntilLoaded("testing/Later"));
  engine::Assets::unloadUnused();
  EXPECT_TRUE(Display::isLoaded("testing/Later")) << "loaded ahead since the unloading before";
  engine::Assets::unloadUnused();
  EXPECT_FALSE(Display::isLoaded("testing/Later")) << "loaded ahead, and no copy made for a whole period";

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

#if defined(__linux__)
/// What is resident of the compiled layouts' files that the process has mapped, in kilobytes.
int compiledLayoutKilobytes() {
  std::ifstream smaps("/proc/self/smaps");
  int kilobytes = 0;
  bool isCompiled = false;
  for (std::string line; std::getline(smaps, line);) {
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' '))
      isCompiled = line.ends_with(".qmlc");
    if (isCompiled && line.starts_with("Rss:")) kilobytes += std::stoi(line.substr(4));
  }
  return kilobytes;
}

// The files of compiled layouts stay mapped to the end of the run; an unloading that lets a layout go gives back what
// was read of them, and a layout still in use makes its copies from the file as before.
TEST(Layouts, AnUnloadingThatLetsALayoutGoGivesBackWhatWasReadOfTheCompiledFiles) {
  const auto kept = Display::canvas().instantiate("testing/Wanted");
  Display::canvas().instantiate("testing/Later").object().destroy();
  ASSERT_GT(compiledLayoutKilobytes(), 0) << "the layouts were compiled into files";
  engine::Assets::unloadUnused();
  const auto again = Display::canvas().instantiate("testing/Wanted");
  engine::Assets::unloadUnused();
  ASSERT_FALSE(Display::isLoaded("testing/Later"));
  EXPECT_EQ(compiledLayoutKilobytes(), 0);
  const auto third = Display::canvas().instantiate("testing/Wanted");
  for (const auto& made : {kept, again, third}) {
    EXPECT_EQ(ui::Text(made.child("label")).get(), "Wanted");
    made.object().destroy();
  }
}
#endif

/// A folder of caches, and the layouts of versions of the game: each a kit whose page says `page`.
struct LayoutCaches {
  std::filesystem::path version(std::string_view name, std::string_view page) const {
    const auto layouts = folder / name / "layouts";
    std::filesystem::create_directories(layouts / "kit");
    std::ofstream(layouts / "kit" / "Page.qml") << page;
    return layouts;
  }
  /// The folder that a program of the layouts takes as it starts, and lets go as it ends.
  std::filesystem::path takenAndLetGo(const std::filesystem::path& layouts) const {
    return Display::LayoutCache(layouts, caches).folder();
  }
  std::vector<std::filesystem::path> held() const {
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(caches)) {
      if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::ranges::sort(folders);
    return folders;
  }

  const TestFolder folder{"layout-cache"};
  const std::filesystem::path caches = folder / "caches";
};

// The layouts of each version of the game are compiled into a folder of their own; the first start of a new version
// removes the folders of those before, which would otherwise pile up with every update, and keeps its own.
TEST(Layouts, TheCacheHoldsTheCompiledLayoutsOfTheVersionInUseAlone) {
  namespace fs = std::filesystem;
  const LayoutCaches caches;
  for (const auto* older : {"1f2e", "3d4c"}) fs::create_directories(caches.caches / older);
  const auto one = caches.version("one", "Item {}");
  const auto other = caches.version("other", "Item { width: 1 }");
  const auto copy = caches.version("copy", "Item {}");

  const auto first = caches.takenAndLetGo(one);
  EXPECT_THAT(caches.held(), testing::ElementsAre(first));
  std::ofstream(first / "Page.qmlc") << "compiled";
  EXPECT_EQ(caches.takenAndLetGo(one), first);
  EXPECT_TRUE(fs::exists(first / "Page.qmlc")) << "the folder in use keeps what was compiled into it";
  EXPECT_EQ(caches.takenAndLetGo(copy), first) << "another copy of the same version";
  EXPECT_TRUE(fs::exists(first / "Page.qmlc"));

  const auto second = caches.takenAndLetGo(other);
  EXPECT_NE(second, first);
  EXPECT_THAT(caches.held(), testing::ElementsAre(second));
  std::ofstream(other / "kit" / "Page.qml") << "Item { width: 2 }";
  const auto changed = caches.takenAndLetGo(other);
  EXPECT_NE(changed, second) << "a piece of the kit changed";
  EXPECT_THAT(caches.held(), testing::ElementsAre(changed));
}

// A start reads again only the layouts whose size or time of writing changed since the start before, or that were
// written just before it: one the same in both is taken to say what it said.
TEST(Layouts, TheCacheReadsAgainOnlyTheLayoutsWrittenSince) {
  namespace fs = std::filesystem;
  const LayoutCaches caches;
  const auto layouts = caches.version("one", "Item { width: 1 }");
  const auto page = layouts / "kit" / "Page.qml";
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const auto rewrite = [&](std::string_view text, fs::file_time_type written) {
    std::ofstream(page) << text;
    fs::last_write_time(page, written);
  };
  rewrite("Item { width: 1 }", longAgo);
  const auto first = caches.takenAndLetGo(layouts);
  rewrite("Item { width: 2 }", longAgo);
  EXPECT_EQ(caches.takenAndLetGo(layouts), first) << "the same size and time vouch for what it said";
  rewrite("Item { width: 2 }", longAgo + std::chrono::seconds(1));
  const auto later = caches.takenAndLetGo(layouts);
  EXPECT_NE(later, first) << "written at another time";
  rewrite("Item { width: 22 }", longAgo + std::chrono::seconds(1));
  const auto longer = caches.takenAndLetGo(layouts);
  EXPECT_NE(longer, later) << "of another size";
  EXPECT_THAT(caches.held(), testing::ElementsAre(longer));
  EXPECT_TRUE(fs::exists(caches.caches / "digests")) << "what it knew of the layouts was removed with the old folders";
  rewrite("Item { width: 1 }", longAgo);
  EXPECT_EQ(caches.takenAndLetGo(layouts), first) << "back as it was";

  // Written just before a start, it may be written again within the same tick of the file system's clock.
  const auto justNow = fs::file_time_type::clock::now();
  rewrite("Item { width: 3 }", justNow);
  const auto fresh = caches.takenAndLetGo(layouts);
  rewrite("Item { width: 4 }", justNow);
  EXPECT_NE(caches.takenAndLetGo(layouts), fresh) << "one written just before the start before is read again";
}

// Two versions of the game may run at the same moment: the one that starts while the other runs leaves the folder
// that the other compiles into, and the first to start after both have ended keeps its own alone.
TEST(Layouts, TwoProgramsOfOtherLayoutsKeepEachOthersCache) {
  namespace fs = std::filesystem;
  const LayoutCaches caches;
  const auto one = caches.version("one", "Item {}");
  const auto other = caches.version("other", "Item { width: 1 }");
  {
    const Display::LayoutCache running(one, caches.caches);
    std::ofstream(running.folder() / "Page.qmlc") << "compiled";
    const auto meanwhile = caches.takenAndLetGo(other);
    EXPECT_TRUE(fs::exists(running.folder() / "Page.qmlc")) << "the running program's folder was removed";
    EXPECT_THAT(caches.held(), testing::UnorderedElementsAre(running.folder(), meanwhile));
  }
  const auto after = caches.takenAndLetGo(other);
  EXPECT_THAT(caches.held(), testing::ElementsAre(after));
}

// The compiled copy of a layout that declares a piece inside itself is refused at every start, and the layout is
// compiled again, at the start or at its screen's first opening: each piece is a layout file of its own.
TEST(Layouts, NoneDeclaresAPieceInsideItself) {
  static const std::regex declaration(R"(^\s*component\s+\w+\s*:)", std::regex::multiline);
  const auto layouts = engine::Assets::root() / "layouts";
  std::vector<std::string> declaring;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(layouts)) {
    if (entry.path().extension() != ".qml") continue;
    std::ifstream file(entry.path());
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    if (std::regex_search(text, declaration)) declaring.push_back(entry.path().lexically_relative(layouts).string());
  }
  EXPECT_THAT(declaring, testing::IsEmpty());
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
