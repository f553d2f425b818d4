#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/Containers.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Photo.h"
#include "engine/assets/Sprite.h"
#include "engine/system/Application.h"
#include "engine/system/Keyboard.h"
#include "engine/system/Memory.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Display.h"
#include "engine/ui/Widgets.h"
#include "engine/world/Prefab.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

namespace {

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

class Files : public testing::Test {
 protected:
  ~Files() override { Assets::setRoot(assets); }

  void write(const fs::path& name, std::string_view content) const {
    fs::create_directories((folder / name).parent_path());
    std::ofstream(folder / name) << content;
  }

  const TestFolder folder{"files"};
  const fs::path assets = Assets::root();
};

TEST_F(Files, AKeyNeverLeavesTheAssetsFolder) {
  write("secret", "");
  write("assets/a/open", "");
  Assets::setRoot(folder / "assets");
  EXPECT_TRUE(Assets::exists("a/open"));
  for (const std::string& key :
       {std::string("../secret"), std::string("a/../../secret"), (folder / "secret").string()}) {
    EXPECT_FALSE(Assets::exists(key)) << key;
  }
}

TEST_F(Files, SpritesComeFromFilesSheetsPalettesAndProviders) {
  write("art/a/gem.svg", R"(<svg viewBox="0 0 10 20"><path fill="#FF0000" stroke="#00ff00"/></svg>)");
  write("art/a/small.sheet.svg", R"(<svg><symbol id="dot" viewBox="0 0 4 4"><circle/></symbol></svg>)");
  write("art/a/gems.palette.json",
        R"({"swapped": {"from": ["gem", "dot"], "#ff0000": "#00ff00", "#00ff00": "#ff0000"}})");
  Assets::setRoot(folder);

  EXPECT_EQ(Sprite::find("a/dot").size(), (Vec2{4, 4}));
  EXPECT_EQ(Sprite::find("a", "swapped").size(), (Vec2{10, 20}));
  EXPECT_THAT(Sprite::find("a/swapped").drawing().layers,
              testing::ElementsAre(HasSubstr(R"(fill="#00ff00" stroke="#ff0000")"), HasSubstr("<circle/>")));
  EXPECT_FALSE(Sprite::find("a/late"));
  Sprite::provide("a", [](const std::string&) { return Drawing{{1, 2}}; });
  EXPECT_TRUE(Sprite::find("a/late"));
}

// Figures whose palettes differ only in colours that a part lacks share that part, and so its pictures; a palette that
// changes a colour of the part gives a part of its own, and one that changes none gives the part itself.
TEST_F(Files, PalettesThatRecolourAPartAlikeShareIt) {
  write("art/dyed/sleeve.svg", R"(<svg viewBox="0 0 4 4"><path fill="#FF0000" stroke="#00ff00"/></svg>)");
  Assets::setRoot(folder);
  const Sprite sleeve = Sprite::find("dyed/sleeve");
  const auto recoloured = [&](std::string_view palette) { return sleeve.recoloured(Json::parse(palette)); };
  const Sprite red = recoloured(R"({"#0000ff": "#111111", "#ff0000": "#222222", "#00FF00": "#ff0000"})");
  EXPECT_THAT(red.drawing().layers, testing::ElementsAre(HasSubstr(R"(fill="#222222" stroke="#ff0000")")));
  EXPECT_EQ(recoloured(R"({"#0000ff": "#333333", "#ff0000": "#222222", "#00FF00": "#ff0000"})"), red);
  EXPECT_EQ(recoloured(R"({"#ff0000": "#222222", "#00FF00": "#ff0000"})"), red);
  const Sprite other = recoloured(R"({"#ff0000": "#222222", "#00ff00": "#444444"})");
  EXPECT_NE(other, red);
  EXPECT_THAT(other.drawing().layers, testing::ElementsAre(HasSubstr(R"(fill="#222222" stroke="#444444")")));
  EXPECT_EQ(recoloured(R"({"#0000ff": "#555555"})"), sleeve);
}

// Each name is a file before a symbol before a palette's member before a pattern before what a provider answers; of
// two patterns the one later in order, the longer of two with the same start, is tried first, and one whose sprite
// is missing gives way to the next. Each source here has a size of its own.
TEST_F(Files, ASpriteNameIsServedByTheFirstSourceThatHasIt) {
  const auto svg = [](int size) {
    return fmt::format(R"(<svg viewBox="0 0 {0} {0}"><path fill="#ff0000"/></svg>)", size);
  };
  write("art/order/both.svg", svg(1));
  write("art/order/sub/deep.svg", svg(6));
  std::string sheet = "<svg>";
  for (const auto& [id, size] : {std::pair("both", 2), {"sym", 2}, {"dup", 3}, {"base", 4}, {"tall", 5}}) {
    sheet += fmt::format(R"(<symbol id="{}" viewBox="0 0 {} {}"><g/></symbol>)", id, size, size);
  }
  write("art/order/parts.sheet.svg", sheet + "</svg>");
  write("art/order/looks.palette.json", R"({
    "both": {"from": "tall"}, "sym": {"from": "tall"}, "dup_r": {"from": "dup"},
    "p_*": {"from": "tall"}, "p_long_*": {"from": "dup"}, "*_s": {"from": "*"},
    "q_*_1": {"from": "dup"}, "q_*_2": {"from": "tall"},
    "m_*": {"from": "*"}, "m*": {"from": "dup"},
    "t_*": "order/base"})");
  Assets::setRoot(folder);
  Sprite::provide("order", [](const std::string& name) {
    return name.starts_with("no") ? std::nullopt : std::optional(Drawing{{9, 9}});
  });

  const std::vector<std::pair<std::string, float>> cases{
      {"both", 1},   {"sub/deep", 6}, {"sym", 2},       {"dup_r", 3}, {"p_x", 5},   {"p_long_x", 3}, {"p_long_", 5},
      {"base_s", 4}, {"sym_s", 2},    {"p_x_s", 5},     {"q_a_1", 3}, {"q_a_2", 5}, {"q_a_3", 9},    {"q__1", 9},
      {"p_", 9},     {"m_base", 4},   {"m_nothing", 3}, {"t_", 4},    {"t_any", 4}, {"nothing", 0}};
  for (const auto& [name, size] : cases) {
    EXPECT_EQ(Sprite::find("order", name).size(), (Vec2{size, size})) << name;
  }
}

// A symbol's document holds the sheet's shared definitions that it draws with, and those that they draw with in turn,
// but not the others, which would be read with every symbol of the sheet.
TEST_F(Files, ASymbolTakesTheSharedDefinitionsThatItDrawsWith) {
  write("art/defs/parts.sheet.svg", R"svg(<svg stroke="url(#ink)"><defs>
<linearGradient id="ink"><stop stop-color="#000000"/></linearGradient>
<linearGradient id="base"><stop stop-color="#ff0000"/></linearGradient>
<linearGradient id="shine" href="#base"/><!-- the highlight -->
<radialGradient id="glow"><stop stop-color="#ffff00"/></radialGradient>
<g id="rivet"><circle fill="url(#glow)"/></g>
</defs><symbol id="plate" viewBox="0 0 4 4"><rect fill="url(#shine)"/></symbol>
<symbol id="bolt" viewBox="0 0 4 4"><use href="#rivet"/></symbol></svg>)svg");
  Assets::setRoot(folder);
  const auto definitions = [](std::string_view name) {
    std::vector<std::string> ids;
    const std::string document = Sprite::find("defs", name).drawing().layers.at(0);
    const std::regex id(R"re(id="(\w+)")re");
    for (auto found = std::sregex_iterator(document.begin(), document.end(), id); found != std::sregex_iterator();
         ++found)
      ids.push_back((*found)[1]);
    return ids;
  };
  EXPECT_THAT(definitions("plate"), testing::ElementsAre("ink", "base", "shine", "plate"));
  EXPECT_THAT(definitions("bolt"), testing::ElementsAre("ink", "glow", "rivet", "bolt"));
}

// An atlas keeps what it made while something holds it or asked for it since the unloading before; the rest goes, and
// is made anew, alike, when it is asked for again.
TEST_F(Files, ASpriteNeitherHeldNorAskedForSinceTheLastUnloadingGoesAtTheNext) {
  write("art/kept/gem.svg", R"(<svg viewBox="0 0 10 20"><path fill="#ff0000"/></svg>)");
  write("art/kept/small.sheet.svg", R"(<svg><symbol id="dot" viewBox="0 0 4 4"><circle/></symbol></svg>)");
  write("art/kept/stacks.palette.json", R"({"pair": "kept/gem kept/dot@0.5,1,2"})");
  Assets::setRoot(folder);
  const Sprite held = Sprite::find("kept/gem");
  const Json green = Json::parse(R"({"#ff0000": "#00c060"})");
  // A symbol of a sheet, a stack, and a recolouring, none of them held.
  const std::vector<std::function<Sprite()>> unheld{[] { return Sprite::find("kept/dot"); },
                                                    [] { return Sprite::find("kept/pair"); },
                                                    [&] { return held.recoloured(green); }};
  std::vector<Sprite> first = mapped(unheld, [](const auto& make) { return make(); });
  const auto identities = mapped(first, &Sprite::identity);
  const auto layers = mapped(first, [](const Sprite& sprite) { return sprite.drawing().layers; });
  first.clear();
  const uint64_t dot = identities[0];

  Assets::unloadUnused();  // all were asked for since the one before
  EXPECT_EQ(Sprite::find("kept/dot").identity(), dot);
  Assets::unloadUnused();
  EXPECT_EQ(Sprite::find("kept/dot").identity(), dot);  // asked for since the last
  for (size_t i = 1; i < unheld.size(); ++i) {
    const Sprite again = unheld[i]();
    EXPECT_NE(again.identity(), identities[i]) << i;
    EXPECT_EQ(again.drawing().layers, layers[i]) << i;
    EXPECT_EQ(unheld[i](), again) << i;
  }

  const auto heldLayers = held.drawing().layers;
  for (int unloading = 0; unloading < 3; ++unloading) Assets::unloadUnused();
  EXPECT_EQ(held.key(), "kept/gem");
  EXPECT_EQ(held.drawing().layers, heldLayers);
  EXPECT_EQ(Sprite::find("kept/gem"), held);
  const Sprite dotAgain = Sprite::find("kept/dot");  // from its sheet, read again
  EXPECT_NE(dotAgain.identity(), dot);
  EXPECT_EQ(dotAgain.drawing().layers, layers[0]);
  EXPECT_FALSE(Sprite::find("kept/nothing"));
}

// What an atlas knows of its folder, its files and its patterns, goes with the rest when an unloading finds it unused,
// and is read again by the next sprite asked for.
TEST_F(Files, AnAtlasReadsItsFolderAgainAfterAnUnloadingLetItGo) {
  write("art/later/small.sheet.svg", R"(<svg><symbol id="dot" viewBox="0 0 4 4"><circle/></symbol></svg>)");
  Assets::setRoot(folder);
  ASSERT_TRUE(Sprite::find("later/dot"));
  write("art/later/gem.svg", R"(<svg viewBox="0 0 10 20"><path/></svg>)");
  write("art/later/gems.palette.json", R"({"big_*": {"from": "*"}})");
  for (int unloading = 0; unloading < 2; ++unloading) Assets::unloadUnused();
  EXPECT_EQ(Sprite::find("later/gem").size(), (Vec2{10, 20}));
  EXPECT_EQ(Sprite::find("later/big_dot").size(), (Vec2{4, 4}));
}

TEST_F(Files, PreferencesLastAndADamagedStoreIsSetAside) {
  const std::string large = std::string(3 << 20, 'x') + '\0' + "tail";
  Preferences::open(folder);
  Preferences::set("table", large);
  Preferences::set("gone", "1");
  Preferences::remove("gone");
  Preferences::close();
  Preferences::open(folder);
  EXPECT_TRUE(Preferences::get("table") == large);
  EXPECT_FALSE(Preferences::has("gone"));
  EXPECT_EQ(fs::status(folder / "preferences.db").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  EXPECT_TRUE(Preferences::setAside().empty());

  // Beside the one set aside before.
  for (const auto* aside : {"preferences.damaged", "preferences.damaged-2"}) {
    Preferences::close();
    write("preferences.db", std::string(5000, '?'));
    LogCapture log;
    Preferences::open(folder);
    EXPECT_TRUE(log.saw("damaged"));
    EXPECT_FALSE(Preferences::has("table"));
    EXPECT_EQ(Preferences::setAside(), folder / aside);
    EXPECT_TRUE(fs::exists(folder / aside));
  }
  EXPECT_FALSE(fs::exists(folder / "preferences.damaged-3"));
  // What was set aside is told of the store it was found with, not of a later start without one.
  Preferences::close();
  EXPECT_TRUE(Preferences::setAside().empty());
}

// A store on a full disk keeps what it cannot write in memory, says so once with a warning rather than an error, and
// notes it for the player to be told; it writes again once there is room.
TEST_F(Files, PreferencesThatCannotBeWrittenAreHeldInMemoryAndNoted) {
  const FullDisk disk;
  Preferences::open(folder);
  Preferences::set("kept", "1");
  FullDisk::isFull = true;
  LogCapture log;
  Preferences::set("refused", "2");
  Preferences::set("refused too", "3");
  EXPECT_EQ(Preferences::get("refused"), "2");
  EXPECT_TRUE(Preferences::hasRefusedAChange());
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("cannot be written")));
  EXPECT_THAT(log.errors, testing::IsEmpty());

  FullDisk::isFull = false;
  Preferences::set("written", "4");
  Preferences::close();
  EXPECT_FALSE(Preferences::hasRefusedAChange());
  Preferences::open(folder);
  EXPECT_EQ(Preferences::get("kept"), "1");
  EXPECT_EQ(Preferences::get("written"), "4");
  EXPECT_FALSE(Preferences::has("refused"));
}

// A long value is read from the file when asked for, rather than held: each change to it, to a short value and back,
// or its removal, reads back at once and after the store is opened again.
TEST_F(Files, PreferencesOfLongValuesReadBackEachChange) {
  const std::string longer(5000, 'a');
  const std::string otherLonger = std::string(6000, 'b') + '\0' + "tail";
  Preferences::open(folder);
  const auto expectEverywhere = [&](const std::optional<std::string>& value) {
    EXPECT_EQ(Preferences::get("table"), value);
    EXPECT_EQ(Preferences::has("table"), value.has_value());
    Preferences::close();
    Preferences::open(folder);
    EXPECT_EQ(Preferences::get("table"), value);
    EXPECT_EQ(Preferences::has("table"), value.has_value());
  };
  for (const std::string& value : {longer, otherLonger, std::string("short"), longer}) {
    Preferences::set("table", value);
    expectEverywhere(value);
  }
  Preferences::remove("table");
  expectEverywhere(std::nullopt);
  Preferences::set("table", otherLonger);
  Preferences::clear();
  expectEverywhere(std::nullopt);
  Preferences::close();
  // Without a file, the store holds every value itself.
  Preferences::set("table", longer);
  EXPECT_EQ(Preferences::get("table"), longer);
  Preferences::close();
}

TEST(Memory, WhatWasFreedLeavesTheProcessWhenTheCachesDropWhatIsUnused) {
  constexpr int Blocks = 20'000;
  constexpr size_t BlockSize = 1000;
  constexpr double Megabyte = 1 << 20;
  const auto residentMegabytes = [] {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * getpagesize() / Megabyte;
  };
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer keeps what is freed for a while, by design";
#endif
#endif
  std::vector<std::unique_ptr<char[]>> blocks(Blocks);
  for (auto& block : blocks) block = std::make_unique<char[]>(BlockSize);  // zeroed, so its pages are in memory
  // One block in sixteen stays, as the memory of a long game does among what it has freed; so no hole is at the end
  // of the heap, which is given back by itself.
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (i % 16 != 0) blocks[i].reset();
  }
  const double freed = residentMegabytes();
  Assets::unloadUnused();
  EXPECT_LT(residentMegabytes(), freed - Blocks * BlockSize / Megabyte / 4);
}

#if defined(__linux__)
// A file mapped to be read alone and kept after its use, as a compiled layout's is, gives back its resident pages, and
// reads as before as they are touched again; one that may be written keeps its pages, which the file may not hold, and
// so does a mapping of another kind of file.
TEST(Memory, TheMappedFilesOfAKindGiveBackTheirPagesAndReadAsBefore) {
  constexpr size_t Bytes = 16 * 4096;
  const TestFolder folder("mapped-files");
  std::vector<std::pair<char*, size_t>> mappings;
  const auto mapped = [&](const char* name, int protection, int sharing) {
    std::string text(Bytes, '.');
    for (size_t page = 0; page * 4096 < Bytes; ++page) text[page * 4096] = static_cast<char>('a' + page);
    std::ofstream(folder / name, std::ios::binary) << text;
    const int file = open((folder / name).c_str(), O_RDONLY);
    auto* at = static_cast<char*>(mmap(nullptr, Bytes, protection, sharing, file, 0));
    close(file);
    EXPECT_NE(at, MAP_FAILED) << name;
    int sum = 0;
    for (size_t offset = 0; offset < Bytes; offset += 4096) sum += at[offset];
    EXPECT_GT(sum, 0);
    mappings.emplace_back(at, Bytes);
    return at;
  };
  const auto residentKilobytes = [](const char* at) {
    std::ifstream smaps("/proc/self/smaps");
    const std::string start = fmt::format("{:x}-", reinterpret_cast<uintptr_t>(at));
    bool isIt = false;
    for (std::string line; std::getline(smaps, line);) {
      if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' '))
        isIt = line.starts_with(start);
      if (isIt && line.starts_with("Rss:")) return std::stoi(line.substr(4));
    }
    return -1;
  };
  char* kept = mapped("layout.qmlc", PROT_READ, MAP_SHARED);
  char* copy = mapped("copy.qmlc", PROT_READ, MAP_PRIVATE);
  char* written = mapped("scratch.qmlc", PROT_READ | PROT_WRITE, MAP_PRIVATE);
  written[4096] = 'z';
  char* other = mapped("layout.qml", PROT_READ, MAP_SHARED);
  for (const char* at : {kept, copy, written, other}) EXPECT_EQ(residentKilobytes(at), int(Bytes / 1024));

  Memory::releaseMappedFiles({".qmlc"});
  EXPECT_EQ(residentKilobytes(kept), 0);
  EXPECT_EQ(residentKilobytes(copy), 0);
  EXPECT_EQ(residentKilobytes(written), int(Bytes / 1024));
  EXPECT_EQ(residentKilobytes(other), int(Bytes / 1024));
  EXPECT_EQ(kept[3 * 4096], 'd');
  EXPECT_EQ(copy[5 * 4096], 'f');
  EXPECT_EQ(written[4096], 'z');
  for (const auto& [at, bytes] : mappings) munmap(at, bytes);
}
#endif

#if defined(__linux__)
// What was read of the fonts' files goes at an unloading, and a text of letters not drawn before reads it again.
TEST(Memory, AnUnloadingGivesBackWhatWasReadOfTheFontsFiles) {
  const auto fontKilobytes = [] {
    std::ifstream smaps("/proc/self/smaps");
    int kilobytes = 0;
    bool isFont = false;
    for (std::string line; std::getline(smaps, line);) {
      if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' '))
        isFont = line.ends_with(".ttf") || line.ends_with(".ttc") || line.ends_with(".otf");
      if (isFont && line.starts_with("Rss:")) kilobytes += std::stoi(line.substr(4));
    }
    return kilobytes;
  };
  const auto card = ui::Display::canvas().instantiate("testing/Early");
  card.setActive(true);
  const ui::Text label(card.child("label"));
  const auto isInked = [&] {
    const Rect area = card.child("label").bounds();
    const Color ground = ui::Display::pixelAt({area.x + 1, area.y + 1});
    for (float x = area.x; x < area.x + area.width; x += 1) {
      if (ui::Display::pixelAt({x, area.y + area.height / 2}) != ground) return true;
    }
    return false;
  };
  label.set("Quartz");
  ui::Display::draw();
  ASSERT_GT(fontKilobytes(), 0);
  Assets::unloadUnused();
  EXPECT_EQ(fontKilobytes(), 0);
  label.set("Jumbo vex");
  EXPECT_TRUE(isInked());
  EXPECT_GT(fontKilobytes(), 0);
  card.object().destroy();
  stepFrames();
}
#endif

#if defined(__GLIBC__)
TEST(Memory, WhatIsFreedAtTheTopOfTheHeapLeavesTheProcessAtOnceHoweverLargeTheBlocksBefore) {
  // Larger than any hole that the tests before may have left in the heap, so it is made at the top.
  constexpr size_t PictureSize = 8 << 20;
  constexpr double Megabyte = 1 << 20;
  const auto residentMegabytes = [] {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * getpagesize() / Megabyte;
  };
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer keeps what is freed for a while, by design";
#endif
#endif
  // By default the first such block freed would raise the bound of what the top keeps past the size of the next.
  for (int round = 0; round < 3; ++round) {
    auto picture = std::make_unique<char[]>(PictureSize);
    // Written through a pointer that the compiler may not see through, so that the block is made and in memory.
    volatile char* const pixels = picture.get();
    for (size_t at = 0; at < PictureSize; at += 512) pixels[at] = 1;
    const double held = residentMegabytes();
    picture.reset();
    EXPECT_LT(residentMegabytes(), held - PictureSize / Megabyte / 2) << "round " << round;
  }
}

// A block about to be freed gives back its whole pages and no others: neither the part of its first and last pages that
// it shares with its neighbours, nor the free pages elsewhere in the heap, which the next pictures would fault in anew.
TEST(Memory, ABlockAboutToBeFreedGivesBackItsWholePagesAndNoOthers) {
  constexpr size_t BlockSize = (1 << 20) + 100;  // below the size that has a mapping of its own, so from the heap
  const auto page = static_cast<uintptr_t>(getpagesize());
  // Of the whole pages within [start, start + size), how many are in memory.
  const auto residentPages = [&](const char* start, size_t size) {
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(start) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(start) + size) & ~(page - 1);
    std::vector<unsigned char> pages((end - begin) / page);
    EXPECT_EQ(mincore(reinterpret_cast<void*>(begin), end - begin, pages.data()), 0);
    return std::ranges::count_if(pages, [](unsigned char flags) { return (flags & 1) != 0; });
  };
  const auto filled = [](char letter) {
    auto block = std::make_unique<char[]>(BlockSize);
    std::fill_n(block.get(), BlockSize, letter);
    return block;
  };
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer keeps what is freed for a while, by design";
#endif
#endif
  auto freed = filled('f');
  const char* const freedAt = freed.get();
  auto before = filled('b');
  auto block = filled('x');
  auto after = filled('a');
  freed.reset();  // a free block among those kept, whose pages the allocator keeps
  const auto wholePages = static_cast<long>(BlockSize / page) - 1;
  ASSERT_GE(residentPages(block.get(), BlockSize), wholePages);
  ASSERT_GE(residentPages(freedAt, BlockSize), wholePages);

  Memory::releaseBlock(block.get(), BlockSize);
  EXPECT_EQ(residentPages(block.get(), BlockSize), 0);
  EXPECT_GE(residentPages(freedAt, BlockSize), wholePages);
  EXPECT_TRUE(std::all_of(before.get(), before.get() + BlockSize, [](char c) { return c == 'b'; }));
  EXPECT_TRUE(std::all_of(after.get(), after.get() + BlockSize, [](char c) { return c == 'a'; }));
  // Its first bytes, up to its first whole page, are in a page that it shares, and stay as they were.
  const auto firstWhole = static_cast<size_t>(((reinterpret_cast<uintptr_t>(block.get()) + page - 1) & ~(page - 1)) -
                                              reinterpret_cast<uintptr_t>(block.get()));
  EXPECT_TRUE(std::all_of(block.get(), block.get() + firstWhole, [](char c) { return c == 'x'; }));
  EXPECT_EQ(block[BlockSize - 1], 'x');
}

TEST(Memory, EveryThreadAllocatesFromTheOneHeapSoThatWhatOneFreesServesTheOthers) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#endif
#endif
  const auto heaps = [] {
    char* text = nullptr;
    size_t length = 0;
    FILE* report = open_memstream(&text, &length);
    malloc_info(0, report);
    std::fclose(report);
    const std::string xml(text, length);
    std::free(text);
    int count = 0;
    for (size_t at = xml.find("<heap nr="); at != std::string::npos; at = xml.find("<heap nr=", at + 1)) ++count;
    return count;
  };
  // A thread's first allocation is where the allocator would give it a heap of its own.
  std::thread([] {
    std::vector<std::unique_ptr<char[]>> blocks(100);
    for (auto& block : blocks) block = std::make_unique<char[]>(1000);
  }).join();
  EXPECT_EQ(heaps(), 1);
}
#endif

#if defined(__GLIBC__)
TEST(Photo, APictureKeepsItsFileRatherThanItsPixelsAndShowsAlike) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#endif
#endif
  constexpr int Copies = 20;
  constexpr double Megabyte = 1 << 20;
  const auto heapMegabytes = [] {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / Megabyte;
  };
  std::ifstream in(Assets::root().parent_path() / "sandbox/content/banners/pack_1_English.jpg", std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(file.empty());
  EXPECT_FALSE(decodePhoto("no picture"));

  const double before = heapMegabytes();
  std::vector<Sprite> photos;
  for (int i = 0; i < Copies; ++i) photos.push_back(decodePhoto(file));
  // Its pixels are a few thousand times its file.
  const Vec2 size = photos.front().size();
  ASSERT_GT(size.x * size.y * 4 * Copies / Megabyte, 10);
  EXPECT_LT(heapMegabytes() - before, 1);

  const Color sky = ui::Display::pixelAt({360, 640});
  Object& scene = Prefab("test", Json::parse(fmt::format(R"({{"Camera": {{"layers": ["Default"]}}, "Sprite": "{}"}})",
                                                         photos.back().key())))
                      .instantiate();
  EXPECT_NE(ui::Display::pixelAt({360, 640}), sky);
  scene.destroy();
  stepFrames();
}
#endif

// A picture of a photo is kept from one run to the next under what tells it: its bytes and its size, so that a banner
// that changed is drawn anew.
TEST(Photo, IsToldByItsBytesAndItsSize) {
  const auto read = [](std::string_view name) {
    std::ifstream in(Assets::root().parent_path() / "sandbox/content/banners" / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const auto told = [](const std::string& file, Vec2 pixels) {
    const Sprite photo = decodePhoto(file);
    return photo && photo.drawing().recipe ? photo.drawing().recipe(pixels) : std::nullopt;
  };
  const std::string help = read("help_1.svg");
  const Vec2 pixels{200, 100};
  ASSERT_TRUE(told(help, pixels));
  EXPECT_EQ(told(help, pixels), told(std::string(help), pixels));
  EXPECT_NE(told(help, pixels), told(read("help_2.svg"), pixels));
  EXPECT_NE(told(help, pixels), told(help + "\n", pixels));
  EXPECT_NE(told(help, pixels), told(help, {201, 100}));
}

TEST(Application, OpensOnlyWebLinks) {
  LogCapture log;
  EXPECT_TRUE(Application::openLink("HTTPS://example.org"));
  EXPECT_FALSE(Application::openLink("file:///etc/passwd"));
}

TEST(Keyboard, AKeyFromTheWindowCountsAsPressedInTheOneFrameThatFollows) {
  using Keyboard::Key;
  stepFrames();
  ui::Display::pressKey(Key::Digit3);
  ui::Display::pressKey(Key::Enter);
  EXPECT_FALSE(Keyboard::wasPressed(Key::Digit3)) << "not before its frame begins";
  stepFrames();
  EXPECT_TRUE(Keyboard::wasPressed(Key::Digit3));
  EXPECT_TRUE(Keyboard::wasPressed(Key::Enter));
  EXPECT_FALSE(Keyboard::wasPressed(Key::Digit4));
  stepFrames();
  EXPECT_FALSE(Keyboard::wasPressed(Key::Digit3)) << "one frame only";

  // Text typed into a field is no key that the game reads.
  ui::Display::type("7");
  stepFrames();
  EXPECT_FALSE(Keyboard::wasPressed(Key::Digit7));

  // Every key comes through the window as itself. Escape is left out: it also goes back, whatever is shown.
  for (const auto& member : EnumTable::of<Key>().members()) {
    const auto key = static_cast<Key>(member.value);
    if (key == Key::Escape) continue;
    ui::Display::pressKey(key);
    stepFrames();
    EXPECT_TRUE(Keyboard::wasPressed(key)) << member.name;
  }
}

TEST(Keyboard, KeysAreNamedByWhatTheyTypeOrByTheirNames) {
  using Keyboard::Key;
  for (const auto& [name, key] : {std::pair{"3", std::optional(Key::Digit3)},
                                  {"0", Key::Digit0},
                                  {"q", Key::Q},
                                  {"Q", Key::Q},
                                  {"enter", Key::Enter},
                                  {"Digit9", Key::Digit9},
                                  {"12", std::nullopt},
                                  {"40", std::nullopt},
                                  {"-", std::nullopt},
                                  {"", std::nullopt},
                                  {"Shift", std::nullopt}}) {
    EXPECT_EQ(Keyboard::keyNamed(name), key) << name;
  }
}

}  // namespace
