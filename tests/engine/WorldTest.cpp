#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/Random.h"
#include "engine/animation/Figure.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Photo.h"
#include "engine/core/Frame.h"
#include "engine/ui/Display.h"
#include "engine/ui/FigureView.h"
#include "engine/world/Camera.h"
#include "engine/world/Catalog.h"
#include "engine/world/Particles.h"
#include "engine/world/Picking.h"
#include "engine/world/Prefab.h"
#include "engine/world/Renderers.h"
#include "support/Testing.h"

namespace engine {
namespace {

Object& build(std::string_view json) { return Prefab("test", Json::parse(json)).instantiate(); }

/// A run of its own that keeps its pictures in `file` and finds nothing of the runs before in memory: the colour that
/// the sprite shows at the centre of the display, and how far `count` went up meanwhile.
std::pair<std::string, int64_t> runKeepingPictures(const std::filesystem::path& file, int64_t mostBytes,
                                                   std::string_view sprite, int64_t (*count)()) {
  ui::Display::keepPicturesIn(file, mostBytes);
  ui::Display::forgetWhatIsKept();
  for (int unloading = 0; unloading < 4; ++unloading) Assets::unloadUnused();
  const int64_t before = count();
  Object& scene = build(fmt::format(R"({{"Camera": {{"layers": ["Default"]}}, "Sprite": "{}"}})", sprite));
  const Color seen = ui::Display::pixelAt({360, 640});
  const int64_t counted = count() - before;
  scene.destroy();
  stepFrames();
  ui::Display::keepPicturesIn({});  // which ends the run, and writes what it made
  return {seen.hex(), counted};
}

TEST(Catalog, MergesBasesThenFillsInParameters) {
  Catalog catalog("nowhere");
  catalog.define(Json::parse(R"j({
    "plain": {"with": {"size": 1}, "look": {"size": "$(size)", "hat": "cap", "art": "art/$(name)"}},
    "big/*.key": {"base": "plain", "with": {"name": "$(*)", "size": [2, 3]}, "look": {"hat": null}},
    "big/old_*.key": {"age": "$(*)"}, "alias/*": {"base": "$(*)"}, "loop": {"base": "loop"}})j"));
  EXPECT_EQ(catalog.find("big/owl.key").dump(), R"({"look":{"size":[2,3],"art":"art/owl"}})");
  EXPECT_EQ(catalog.find("big/old_owl.key").dump(), R"({"age":"owl"})");
  EXPECT_FALSE(catalog.find("alias/nothing"));
  EXPECT_THROW(catalog.find("loop"), Error);
}

// What it built stays while something holds it or asked for it since the unloading before, and goes at the next
// otherwise; a key that nothing defines stays unbuilt.
TEST(Catalog, WhatNothingHoldsAndNobodyAskedForSinceTheLastUnloadingGoesAtTheNext) {
  struct Built {
    int serial;
  };
  Catalog catalog("nowhere");
  catalog.define(Json::parse(R"({"held": {}, "asked": {}, "left": {}})"));
  int builds = 0;
  const auto find = [&](std::string_view key) {
    return catalog.cached<Built>(key, [&](const Json&) { return makeRef<Built>(++builds); });
  };
  const auto held = find("held");
  const int asked = find("asked")->serial;
  const int left = find("left")->serial;
  EXPECT_FALSE(find("none"));

  Assets::unloadUnused();  // all were asked for since the one before
  EXPECT_EQ(find("asked")->serial, asked);
  Assets::unloadUnused();
  EXPECT_EQ(find("asked")->serial, asked);
  EXPECT_NE(find("left")->serial, left);
  for (int unloading = 0; unloading < 3; ++unloading) Assets::unloadUnused();
  EXPECT_EQ(find("held"), held);
  EXPECT_NE(find("asked")->serial, asked);
  EXPECT_FALSE(find("none"));
}

// What is built from a definition less one of its members is kept apart from what is built from the whole, and goes
// with the unused as that does.
TEST(Catalog, WhatIsBuiltWithoutAMemberIsKeptApartFromTheWhole) {
  struct Built {
    int serial;
  };
  Catalog catalog("nowhere");
  catalog.define(Json::parse(R"j({"plain": {"with": {"n": 1}, "kept": "$(n)", "left": "$(n)"}})j"));
  std::vector<std::string> definitions;
  const auto make = [&](const Json& definition) {
    definitions.push_back(definition.dump());
    return makeRef<Built>(countOf(definitions));
  };
  const int without = catalog.cachedWithout<Built>("plain", "left", make)->serial;
  EXPECT_EQ(definitions.back(), R"({"kept":1})");
  EXPECT_FALSE(catalog.built<Built>("plain"));
  const auto whole = catalog.cached<Built>("plain", make);
  EXPECT_EQ(definitions.back(), R"({"kept":1,"left":1})");
  EXPECT_EQ(catalog.built<Built>("plain"), whole);
  EXPECT_EQ(catalog.cachedWithout<Built>("plain", "left", make)->serial, without);
  EXPECT_FALSE(catalog.cachedWithout<Built>("none", "left", make));

  for (int unloading = 0; unloading < 2; ++unloading) Assets::unloadUnused();
  EXPECT_EQ(catalog.built<Built>("plain"), whole);
  EXPECT_NE(catalog.cachedWithout<Built>("plain", "left", make)->serial, without);
}

// A figure at rest is made without the animations while the whole figure is not kept, and is the whole one while it is.
TEST(Figure, OneAtRestHasNoAnimationsUnlessTheWholeOneIsKept) {
  Figure::catalog().define(
      Json::parse(R"({"test/waving": {"bones": {"arm": ["root", 5]}, "animations": {"wave": {"arm.turn": 45}}}})"));
  const auto atRest = Figure::findAtRest("test/waving");
  ASSERT_TRUE(atRest);
  EXPECT_FALSE(atRest->animation("wave"));
  EXPECT_EQ(atRest->bones.at(atRest->boneIndex("arm")).position.x, 5);
  EXPECT_EQ(Figure::findAtRest("test/waving"), atRest);
  const auto whole = Figure::find("test/waving");
  EXPECT_TRUE(whole->animation("wave"));
  EXPECT_EQ(Figure::findAtRest("test/waving"), whole);
  EXPECT_FALSE(Figure::findAtRest("test/nothing"));
}

// Figures share the clips of the same animation; one that no figure holds goes with the unused assets.
TEST(Figure, ClipsAreSharedWhileAFigureHoldsThem) {
  const Json definition = Json::parse(R"({"bones": {"arm": ["root"]}, "animations": {"wave": {"arm.turn": 45}}})");
  auto first = makeRef<Figure>("first", definition);
  const WeakRef<Clip> wave = first->animation("wave");
  for (int unloading = 0; unloading < 3; ++unloading) Assets::unloadUnused();
  EXPECT_EQ(Figure("second", definition).animation("wave"), wave.lock());
  first = nullptr;
  for (int unloading = 0; unloading < 2; ++unloading) Assets::unloadUnused();
  EXPECT_FALSE(wave.lock());
}

// An animation read again alike shares the clip, and one changed in a copy of the definition has a clip of its own.
TEST(Figure, ClipsFollowWhatTheAnimationsSay) {
  const auto text = R"({"bones": {"arm": ["root"]}, "animations": {"wave": {"arm.turn": 45}}})";
  const Json definition = Json::parse(text);
  const Ref<Clip> wave = Figure("first", definition).animation("wave");
  Json changed = definition;
  changed.edit("animations").edit("wave").set("arm.turn", 90);
  EXPECT_NE(Figure("changed", changed).animation("wave"), wave);
  EXPECT_EQ(Figure("again", Json::parse(text)).animation("wave"), wave);
  EXPECT_EQ(Figure("same", definition).animation("wave"), wave);
}

TEST(Prefab, AFaultyOneNamesTheFaultAndLeavesNothingBehind) {
  for (const auto& [json, fault] : {std::pair{R"({"Gadget": {}})", "Gadget"},
                                    {R"({"Timeline": {"clip": {"ghost.x": 1}}})", "ghost"},
                                    {R"({"Animator": {"states": {"a": {"next": "limbo"}}}})", "limbo"}}) {
    EXPECT_THAT([json] { build(json); }, testing::ThrowsMessage<Error>(testing::HasSubstr(fault)));
  }
  stepFrames();
  EXPECT_EQ(Object::root().find("test"), nullptr);
}

TEST(Art, EveryFigureHasItsPartsAndEveryPrefabWithAPathLoads) {
  LogCapture log;
  for (const auto& key : Figure::catalog().keys()) {
    const auto figure = Figure::find(key);
    for (const auto& slot : figure->slotList) figure->spriteOf(figure->partOf(slot.name, "default"));
  }
  for (const auto& key : Prefab::catalog().keys()) {
    if (key.find('/') != key.npos) Prefab::find(key)->instantiate(Object::root(), false);
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_FALSE(log.saw("sprite")) << testing::PrintToString(log.warnings);
}

TEST(Camera, BlendsToTheLatestShotWithinItsConfines) {
  Object& rig = build(R"({"/eye": {"Camera": {}, "CameraDirector": {"blend": 1}}, "/hero": {"at": [50, 1]},
    "/wide": {"VirtualCamera": {"director": "../eye", "size": 8}},
    "/close": {"active": false, "VirtualCamera": {"director": "../eye", "size": 4, "follow": "../hero", "confine": [-10, -10, 20, 20]}}})");
  const auto& camera = *rig.getInChildren<Camera>();
  stepFrames();
  EXPECT_EQ(camera.size, 8);
  rig.find("close")->setActive(true);
  stepFrames(30);
  EXPECT_NEAR(camera.size, 6, 1e-3);
  stepFrames(31);
  EXPECT_NEAR(camera.viewportToWorld({1, 0}).x, 10, 1e-3);
  EXPECT_NEAR(camera.viewportToWorld({1, 0}).y, -3, 1e-3);
  EXPECT_NEAR(camera.worldToScreen({10, 5}).y, 0, 1e-2);
}

TEST(Picking, FindsTheNearestLiveCollider) {
  build(R"({"/far": {"at": [0, 0, 1], "scale": 4, "Collider": {}}, "/near": {"Collider": {}},
            "/hidden": {"at": [0, 0, -1], "active": false, "Collider": {}}})");
  EXPECT_EQ(pick({0, 0})->object().name, "near");
  EXPECT_EQ(pick({1.5f, 0})->object().name, "far");
  EXPECT_EQ(pick({3, 0}), nullptr);
}

TEST(Drawing, SortsByLayerThenDepthAndSkipsOtherCamerasLayers) {
  Object& scene = build(R"({"Camera": {"layers": ["Default"]},
    "/near": {"at": [0, 0, -1], "Sprite": {"art": "field/bar_fill", "color": "#ff0000"}},
    "/far": {"Sprite": {"art": "field/bar_fill", "color": "#00ff00"}},
    "/under": {"at": [0, 0, -5], "Sprite": {"art": "field/bar_fill", "color": "#0000ff", "sort": "field_back"}},
    "/other": {"layer": "Elsewhere", "/child": {"Sprite": {"art": "field/bar_fill", "sort": "text"}}}})");
  for (const auto& [top, color] : {std::pair{"near", "#FF0000"}, {"far", "#00FF00"}, {"under", "#0000FF"}}) {
    EXPECT_EQ(ui::Display::pixelAt({360, 640}), Color::parse(color)) << top;
    scene.find(top)->setActive(false);
  }
}

TEST(Drawing, EachCameraShowsItsOwnLayersFromItsOwnPlace) {
  build(R"({"/near": {"at": [-2.5, 0], "Camera": {"layers": ["Default"]}},
    "/far": {"Camera": {"layers": ["Far"], "order": -1}},
    "/red": {"Sprite": {"art": "field/bar_fill", "color": "#ff0000"}},
    "/blue": {"layer": "Far", "Sprite": {"art": "field/bar_fill", "color": "#0000ff"}}})");
  EXPECT_EQ(ui::Display::pixelAt({610, 640}).hex(), "#FF0000");
  EXPECT_EQ(ui::Display::pixelAt({360, 640}).hex(), "#0000FF");
}

TEST(Drawing, ParticlesTakeNoChanceFromTheGameAndReportTheirEnd) {
  Random untouched = Random::shared();
  auto& burst = *build(R"({"Camera": {"layers": ["Default"]},
    "Particles": {"art": "fx/glow", "count": 5, "life": [0.5, 1], "delay": 0.5}})")
                     .get<Particles>();
  int stops = 0;
  burst.onStopped.add([&] { ++stops; });
  const Color empty = ui::Display::pixelAt({360, 640});
  stepSeconds(0.6);
  EXPECT_NE(ui::Display::pixelAt({360, 640}), empty);
  stepSeconds(0.8);
  EXPECT_EQ(stops, 0);
  stepSeconds(1);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(Random::shared().next(), untouched.next());
}

TEST(Drawing, AFigureInALayoutAndItsPortraitShowItsFace) {
  const auto isSkin = [](Vec2 point) { return ui::Display::pixelAt(point).hex() == Color::rgb(0xffd9b3).hex(); };
  const ui::FigureView view = ui::Display::canvas().instantiate("kit/Figure");
  view.setActive(true);
  ASSERT_TRUE(view.set("humanoid"));
  view.centerOnBone("thumbnail");
  EXPECT_TRUE(isSkin(view.bounds().center()));
  view.setActive(false);
  EXPECT_FALSE(isSkin(view.bounds().center()));

  build(R"({"Camera": {"layers": ["Default"]}, "Sprite": "portrait/humanoid"})");
  EXPECT_TRUE(isSkin({360, 640}));
}

// A portrait that an earlier run kept is the one it drew: a later run shows it pixel for pixel and rasterises none of
// the figure's parts. Once a part's art changes, the portrait is drawn anew, as the new art looks; and a file at its
// bound keeps nothing more.
TEST(Drawing, APortraitKeptByAnEarlierRunLooksAsDrawnUntilItsArtChanges) {
  static std::string paint;  // of the figure's only part
  paint = "#c04020";
  Sprite::provide("kept_portrait_art", [](const std::string&) {
    return Drawing{.size = {100, 100},
                   .layers = {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                                          R"(<circle cx="50" cy="50" r="45" fill="{}"/></svg>)",
                                          paint)}};
  });
  Figure::catalog().define(Json::parse(R"({"kept_portrait":
    {"art": "kept_portrait_art", "bones": {"body": ["root", 0, 50]}, "slots": {"body": "body"},
     "parts": {"body": "disc"}}})"));
  const TestFolder folder("pictures");
  const std::filesystem::path file = folder / "pictures";
  struct KeepingNone {
    ~KeepingNone() { ui::Display::keepPicturesIn({}); }
  } const keepingNone;
  // The portrait's colour at its centre, and how many pictures the run made.
  const auto run = [&](int64_t mostBytes = 1 << 20) {
    return runKeepingPictures(file, mostBytes, "portrait/kept_portrait", ui::Display::picturesMade);
  };

  const auto drawn = run();
  EXPECT_EQ(drawn.second, 2);  // the portrait and its part
  EXPECT_EQ(run(), std::pair(drawn.first, int64_t(1)));
  paint = "#2040c0";
  const auto redrawn = run();
  EXPECT_NE(redrawn.first, drawn.first);
  EXPECT_EQ(redrawn.second, 2);
  EXPECT_EQ(run(), std::pair(redrawn.first, int64_t(1)));

  // Less than a portrait takes.
  constexpr int64_t Bound = 256;
  for (int again = 0; again < 2; ++again) EXPECT_EQ(run(Bound), redrawn) << again;
  EXPECT_LE(int64_t(std::filesystem::file_size(file)), Bound);
}

// A picture drawn from documents alone, as the parts of figures and the art of the interface are, is kept by a run
// for the next as a portrait is: the next shows it pixel for pixel and reads no document, until its art changes. A
// file too full for the pictures in use now is begun anew with them, rather than keep the old ones for good.
TEST(Drawing, APictureOfDocumentsKeptByAnEarlierRunLooksAsDrawnUntilItsArtChanges) {
  static std::string paint;
  Sprite::provide("kept_documents", [](const std::string&) {
    return Drawing{.size = {200, 200},
                   .layers = {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                                          R"(<circle cx="50" cy="50" r="45" fill="{}"/></svg>)",
                                          paint)}};
  });
  const TestFolder folder("documents");
  const std::filesystem::path file = folder / "pictures";
  struct KeepingNone {
    ~KeepingNone() { ui::Display::keepPicturesIn({}); }
  } const keepingNone;
  // The disc's colour at its centre, and how many documents the run read.
  const auto run = [&](const std::string& colour, int64_t mostBytes = 1 << 20) {
    paint = colour;
    return runKeepingPictures(file, mostBytes, "kept_documents/disc", ui::Display::documentsRead);
  };

  const auto red = run("#c04020");
  EXPECT_EQ(red.second, 1);
  EXPECT_EQ(run("#c04020"), std::pair(red.first, int64_t(0)));
  const auto oneKept = int64_t(std::filesystem::file_size(file));
  const auto blue = run("#2040c0");
  EXPECT_NE(blue.first, red.first);
  EXPECT_EQ(blue.second, 1);
  EXPECT_EQ(run("#2040c0"), std::pair(blue.first, int64_t(0)));

  // Room for one picture and not two: the second begins the file anew, and the first is drawn again.
  const auto twoKept = int64_t(std::filesystem::file_size(file));
  const int64_t roomForOne = oneKept + (twoKept - oneKept) / 2;
  std::filesystem::remove(file);
  EXPECT_EQ(run("#c04020", roomForOne), red);
  EXPECT_EQ(run("#2040c0", roomForOne), blue);
  EXPECT_LE(int64_t(std::filesystem::file_size(file)), roomForOne);
  EXPECT_EQ(run("#2040c0", roomForOne), std::pair(blue.first, int64_t(0)));
  EXPECT_EQ(run("#c04020", roomForOne), red);
}

// A photo, such as a banner, that an earlier run drew at a size is the one it drew: a later run shows it pixel for
// pixel without reading its file.
TEST(Drawing, APhotoKeptByAnEarlierRunLooksAsDrawnWithoutReadingItsFile) {
  std::ifstream in(Assets::root().parent_path() / "sandbox/content/banners/pack_1_English.jpg", std::ios::binary);
  const Sprite photo = decodePhoto(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  ASSERT_TRUE(photo);
  const TestFolder folder("photos");
  struct KeepingNone {
    ~KeepingNone() { ui::Display::keepPicturesIn({}); }
  } const keepingNone;
  const auto run = [&] {
    return runKeepingPictures(folder / "pictures", 16 << 20, photo.key(), ui::Display::documentsRead);
  };

  const auto drawn = run();
  EXPECT_EQ(drawn.second, 1);
  EXPECT_EQ(run(), std::pair(drawn.first, int64_t(0)));
}

// A line's ink fills the box that `inkOf` gives, centred on its object: the battle keeps its floating numbers apart by
// it.
TEST(Drawing, ALinesInkFillsTheBoxOfItsMeasure) {
  Object& scene = build(R"({"Camera": {"layers": ["Default"]},
    "/number": {"Text": {"text": "246.25B", "size": 4, "top": "#ffffff", "outline": "#ff0000"}}})");
  const auto& number = *scene.find("number")->get<TextRenderer>();
  ui::Display::draw();
  const Color ground = ui::Display::shownAt({4, 4});
  float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
  for (float y = 540; y < 740; ++y) {
    for (float x = 60; x < 660; ++x) {
      const Color seen = ui::Display::shownAt({x, y});
      if (std::max({std::abs(seen.r - ground.r), std::abs(seen.g - ground.g), std::abs(seen.b - ground.b)}) < 0.1f)
        continue;
      left = std::min(left, x), right = std::max(right, x + 1), top = std::min(top, y),
      bottom = std::max(bottom, y + 1);
    }
  }
  const Vec2 ink = inkOf(number.text, number.style);
  EXPECT_GT(ink.x, 100);
  EXPECT_NEAR(right - left, ink.x, 3);
  EXPECT_NEAR(bottom - top, ink.y, 3);
  EXPECT_NEAR((left + right) / 2, 360, 2);
  EXPECT_NEAR((top + bottom) / 2, 640, 2);
  scene.destroy();
  stepFrames();
}

#if defined(__GLIBC__)
// Every new number that floats up is lettered once and kept for the frames that show it again. What is kept is its
// pixels, up to the 4 MB that the cache of letterings holds; the painter that lettered one, if the picture kept it,
// came to four times that. All of it goes when the unused assets do, so that a day of numbers leaves nothing behind.
TEST(Drawing, FloatingNumbersKeepOnlyTheirPixelsAndGoWhenTheUnusedAssetsDo) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#endif
#endif
  constexpr int Numbers = 150;
  constexpr double Kilobyte = 1024;
  const auto heapKilobytes = [] {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / Kilobyte;
  };
  Object& scene = build(R"({"Camera": {"layers": ["Default"]}, "/number": {"Text": {"text": "7"}}})");
  auto& number = *scene.find("number")->get<TextRenderer>();
  const auto floatUp = [&](int count, int first) {
    for (int i = 0; i < count; ++i) {
      number.text = std::to_string(first + 7'919 * i);
      ui::Display::draw();
    }
  };
  // Once a screen's labels have used the fonts, the first few letterings on the painting thread each make Qt load a
  // font of its own there (some 130 KB apiece, seven in all), which that thread keeps for its life whatever the
  // numbers: they are not what numbers keep. So a short round goes first, which makes the world's picture too;
  // it is let go as usual, and is short so that its pictures count for little should the unloading fail.
  floatUp(16, 2'000'000);
  Assets::unloadUnused();
  const double before = heapKilobytes();
  floatUp(Numbers, 1'000'000);
  EXPECT_LT(heapKilobytes() - before, 6 * Kilobyte);
  Assets::unloadUnused();
  EXPECT_LT(heapKilobytes() - before, Kilobyte / 2);
  scene.destroy();
  stepFrames();
}
#endif

// A figure that an opaque page hides is not drawn meanwhile, but shows as it is now once the page goes; one laid over
// the page is drawn as usual. Each changes only what it shows, which nothing but the frame's look at it draws.
TEST(Drawing, AFigureUnderAnOpaquePageShowsAsItIsNowOnceThePageGoes) {
  const auto isSkin = [](Vec2 point) { return ui::Display::pixelAt(point).hex() == Color::rgb(0xffd9b3).hex(); };
  const auto figure = [&] {
    const ui::FigureView view = ui::Display::canvas().instantiate("kit/Figure");
    view.setActive(true);
    view.setPosition({240, 520});
    EXPECT_TRUE(view.set("pebble_golem"));
    view.centerOnBone("thumbnail");
    EXPECT_FALSE(isSkin(view.bounds().center()));
    return view;
  };
  const ui::FigureView under = figure();
  const ui::Node page(ui::Display::canvas().instantiate("kit/Page"));
  page.setActive(true);
  ASSERT_TRUE(under.set("humanoid"));
  EXPECT_FALSE(isSkin(under.bounds().center()));
  page.setActive(false);
  EXPECT_TRUE(isSkin(under.bounds().center()));

  page.setActive(true);
  under.setActive(false);
  const ui::FigureView over = figure();
  ASSERT_TRUE(over.set("humanoid"));
  EXPECT_TRUE(isSkin(over.bounds().center()));
  for (const ui::Node& made : {ui::Node(under.object()), page, ui::Node(over.object())}) made.object().destroy();
}

// A new screen costs about a frame's worth to build, so in the frame that draws it a moving figure that the frame
// before drew shows as that frame drew it, as the world does, and moves on in the next; one whose looks the building
// changed is drawn anew at once.
TEST(Drawing, AMovingFigureShowsAsTheFrameBeforeDrewItOnceInTheFrameThatDrawsANewScreen) {
  const ui::FigureView view = ui::Display::canvas().instantiate("kit/Figure");
  view.setActive(true);
  view.setPosition({240, 520});
  ASSERT_TRUE(view.set("humanoid", "move"));
  const auto drawn = [&] {
    stepFrames();
    ui::Display::draw();
    std::vector<Color> pixels;
    const Rect area = view.bounds();
    for (float y = area.y + 1; y < area.y + area.height; y += 3) {
      for (float x = area.x + 1; x < area.x + area.width; x += 3) pixels.push_back(ui::Display::shownAt({x, y}));
    }
    return pixels;
  };
  for (int frame = 0; frame < 10; ++frame) drawn();  // until its parts are rasterised
  const auto before = drawn();
  ASSERT_NE(drawn(), before) << "it moves from frame to frame";

  const auto last = drawn();
  Frame::noteScreenBuilt();
  EXPECT_EQ(drawn(), last);
  EXPECT_NE(drawn(), last);

  const auto unzoomed = drawn();
  Frame::noteScreenBuilt();
  view.setProperty("zoom", 1.25);
  EXPECT_NE(drawn(), unzoomed);
  view.object().destroy();
}

// The sky's colour is laid only where something could show it, but there always, whatever the picture showed before.
TEST(Drawing, TheSkyShowsWhereTheOpaqueBackdropNoLongerReaches) {
  Object& scene = build(R"({"Camera": {"layers": ["Default"]}, "/backdrop": {"Sprite": "bg/sky"}})");
  const Color backdrop = ui::Display::pixelAt({10, 640});
  EXPECT_NE(backdrop.hex(), "#1B2550");
  EXPECT_EQ(ui::Display::pixelAt({10, 640}), backdrop);
  scene.find("backdrop")->position.x = 5;
  EXPECT_EQ(ui::Display::pixelAt({10, 640}).hex(), "#1B2550");
  EXPECT_EQ(ui::Display::pixelAt({710, 640}), backdrop);
}

// A picture whose rows are each of one colour, as the sky's gradient, is kept as its first column, and the world widens
// it where it lays it: it looks exactly as the picture kept whole does, laid plainly on whole pixels or not, grown,
// faded, tinted or glowing.
TEST(Drawing, APictureKeptAsOneColumnLooksAsOneKeptWhole) {
  constexpr std::string_view Backdrops[] = {
      R"({"Sprite": "bg/sky"})",
      R"({"at": [0.3, -0.2], "Sprite": "bg/sky"})",
      R"({"at": [0.004, 0.013], "Sprite": "bg/sky"})",
      R"({"scale": 1.3, "Sprite": "bg/sky"})",
      R"({"Sprite": {"art": "bg/sky", "color": "#ffc080a0"}})",
      R"({"Sprite": {"art": "bg/sky", "glow": true}})",
  };
  const auto drawn = [](std::string_view backdrop, bool isKept) {
    ui::Display::keepColumns(isKept);
    Object& scene = build(fmt::format(R"({{"Camera": {{"layers": ["Default"]}}, "/backdrop": {}}})", backdrop));
    ui::Display::draw();
    std::vector<Color> pixels;
    for (float y = 0.5f; y < 1280; y += 3) {
      for (float x = 0.5f; x < 720; x += 5) pixels.push_back(ui::Display::shownAt({x, y}));
    }
    scene.destroy();
    stepFrames();
    ui::Display::forgetWhatIsKept();  // so that no picture kept one way stands for the other
    return pixels;
  };
  for (const auto backdrop : Backdrops) {
    const auto whole = drawn(backdrop, false);
    const auto column = drawn(backdrop, true);
    ASSERT_EQ(column.size(), whole.size());
    const auto differing = std::ranges::mismatch(column, whole);
    EXPECT_EQ(differing.in1, column.end())
        << backdrop << " differs first at pixel " << differing.in1 - column.begin() << ": "
        << (differing.in1 == column.end() ? "" : differing.in1->hex() + " for " + differing.in2->hex());
  }
  ui::Display::keepColumns(true);
}

#if defined(__GLIBC__)
// The sky's picture, whole, would take four megabytes.
TEST(Drawing, APictureOfRowsOfOneColourKeepsOneColumn) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#endif
#endif
  const auto heapKilobytes = [] {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024;
  };
  Object& scene = build(R"({"Camera": {"layers": ["Default"]}, "/backdrop": {"Sprite": "field/bar_fill"}})");
  ui::Display::draw();  // the world's own picture
  const double before = heapKilobytes();
  scene.find("backdrop")->get<SpriteRenderer>()->sprite = Sprite::find("bg/sky");
  ui::Display::draw();
  EXPECT_NE(ui::Display::pixelAt({10, 640}).hex(), "#1B2550");
  EXPECT_LT(heapKilobytes() - before, 256);
  scene.destroy();
  stepFrames();
}
#endif

// A tinted picture is shaded from the plain one, which is kept only where it shows plain too: the effects that the
// world shows in several colours kept a plain copy of each beside them.
TEST(Drawing, ATintedPictureKeepsNoPlainOneBesideItAndLooksTheSameWhenOneIsKept) {
  const auto shown = [](std::string_view sprite) {
    Object& scene = build(fmt::format(R"({{"Camera": {{"layers": ["Default"]}}, "Sprite": {}}})", sprite));
    const int64_t before = ui::Display::picturesMade();
    const Color seen = ui::Display::pixelAt({360, 640});
    const int64_t made = ui::Display::picturesMade() - before;
    scene.destroy();
    stepFrames();
    return std::pair(seen.hex(), made);
  };
  constexpr std::string_view Plain = R"("fx/glow")", Tinted = R"({"art": "fx/glow", "color": "#ffc080a0"})";
  ui::Display::forgetWhatIsKept();
  const auto [fromNothing, madeFromNothing] = shown(Tinted);
  EXPECT_EQ(madeFromNothing, 1) << "the tinted picture alone";
  EXPECT_EQ(shown(Plain).second, 1) << "no plain one was kept";
  ui::Display::forgetWhatIsKept();
  const auto [plain, madePlain] = shown(Plain);
  const auto [fromPlain, madeFromPlain] = shown(Tinted);
  EXPECT_EQ(madePlain + madeFromPlain, 2);
  EXPECT_EQ(fromPlain, fromNothing);
  EXPECT_NE(fromPlain, plain);
}

#if defined(__GLIBC__)
// Each frame paints the world over the picture of the frame before, in place, and shows what the cameras see then: a
// texture that shared the picture had each frame paint on a second one of the screen's size.
TEST(Drawing, EachFramePaintsTheWorldOverItsOnePicture) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#endif
#endif
  const auto heapKilobytes = [] {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024;
  };
  Object& scene = build(R"({"Camera": {"layers": ["Default"]}, "/backdrop": {"Sprite": "bg/sky"}})");
  Object& backdrop = *scene.find("backdrop");
  ui::Display::draw();
  const double before = heapKilobytes();
  for (int frame = 0; frame < 4; ++frame) {
    backdrop.setActive(frame % 2 == 0);
    ui::Display::draw();
    EXPECT_EQ(ui::Display::shownAt({10, 640}).hex() != "#1B2550", frame % 2 == 0) << "frame " << frame;
  }
  EXPECT_LT(heapKilobytes() - before, 1024);
  scene.destroy();
  stepFrames();
}
#endif

// So is one beside the screen, as the next page of a carousel is, until it comes into sight.
TEST(Drawing, AFigureBesideTheScreenShowsAsItIsNowOnceItComesIntoSight) {
  const auto isSkin = [](Vec2 point) { return ui::Display::pixelAt(point).hex() == Color::rgb(0xffd9b3).hex(); };
  const ui::FigureView view = ui::Display::canvas().instantiate("kit/Figure");
  view.setActive(true);
  view.setPosition({240, 520});
  ASSERT_TRUE(view.set("pebble_golem"));
  view.centerOnBone("thumbnail");
  const Vec2 inSight = view.bounds().center();
  EXPECT_FALSE(isSkin(inSight));
  view.setPosition({1000, 520});
  ASSERT_TRUE(view.set("humanoid"));
  view.centerOnBone("thumbnail");
  EXPECT_FALSE(isSkin(inSight));
  view.setPosition({240, 520});
  EXPECT_TRUE(isSkin(inSight));
  view.object().destroy();
}

// Its parts take longer to rasterise at a new large size than a frame has for new pictures, so it follows some frames
// later, as other pictures do, and whole: a frame meanwhile shows nothing of it. What they cost is set, since a fast
// machine rasterised them all in one frame's share.
TEST(Drawing, ALargeFigureFollowsWholeOnceItsPartsAreRasterised) {
  ui::Display::setRasterisingCost(0.004, 0);  // each of its parts costs a frame's share
  const ui::FigureView view = ui::Display::canvas().instantiate("kit/Figure");
  view.setActive(true);
  view.setPosition({60, 100});
  view.setSize({600, 1100});
  view.centerOnBone("thumbnail");
  const Vec2 face = view.bounds().center();
  const auto drawnPixel = [&] {
    ui::Display::draw();
    return ui::Display::shownAt(face);
  };
  const Color empty = drawnPixel();
  ASSERT_TRUE(view.set("humanoid"));
  int frames = 0;
  for (; frames < 100 && drawnPixel() == empty; ++frames) stepFrames();
  EXPECT_GT(frames, 0) << "all of its parts in the first frame";
  EXPECT_EQ(drawnPixel().hex(), Color::rgb(0xffd9b3).hex());
  view.object().destroy();
}

// A figure of a prefab that takes another's place in a view, as one hero's illustration takes another's, is not stood
// for by the other's last picture while its parts are rasterised: meanwhile the view shows nothing.
TEST(Drawing, AFigureThatTakesAnothersPlaceShowsNothingOfItWhileItsPartsAreRasterised) {
  ui::Display::setRasterisingCost(0.004, 0);  // each of its parts costs a frame's share
  const ui::FigureView view = ui::Display::canvas().instantiate("kit/Figure");
  view.setActive(true);
  view.setPosition({60, 100});
  view.setSize({600, 1100});
  view.setProperty("zoom", 4);
  const auto put = [&](std::string name, std::string_view figure) -> Object& {
    Object& holder = view.stage().createChild(std::move(name));
    holder.add<Skeleton>().setFigure(Figure::find(figure));
    return holder;
  };
  const Rect area = view.bounds();
  std::vector<Vec2> points;
  for (float y = area.y + 2; y < area.y + area.height; y += 8) {
    for (float x = area.x + 2; x < area.x + area.width; x += 8) points.push_back({x, y});
  }
  const std::string skin = Color::rgb(0xffd9b3).hex();
  const auto skinShown = [&] {
    ui::Display::draw();
    return std::ranges::count_if(points, [&](Vec2 point) { return ui::Display::shownAt(point).hex() == skin; });
  };
  Object& first = put("first", "humanoid");
  for (int frame = 0; frame < 100; ++frame) {
    skinShown();
    if (!view.isRasterising()) break;
    stepFrames();
  }
  ASSERT_GT(skinShown(), 10);

  first.setActive(false);
  put("second", "pebble_golem");
  int rasterising = 0;
  for (; rasterising < 100; ++rasterising) {
    const auto skinNow = skinShown();
    if (!view.isRasterising()) break;
    EXPECT_EQ(skinNow, 0) << "the figure before shows in frame " << rasterising;
    stepFrames();
  }
  EXPECT_GT(rasterising, 0) << "all of its parts in the first frame";
  view.object().destroy();
}

// The world paints its sprites anew in each frame and holds none of their pictures: an unloading of the unused assets
// keeps those asked for just now, so that the frame after it makes none of them again; it lets go of those that
// nothing has asked for in a while.
TEST(Drawing, TheWorldsPicturesInSightOutlastAnUnloading) {
  Object& scene = build(R"({"Camera": {"layers": ["Default"]}, "Sprite": {"art": "field/bar_fill"}})");
  auto& sprite = *scene.get<SpriteRenderer>();
  stepFrames(2);
  ui::Display::draw();
  const int64_t made = ui::Display::picturesMade();
  Assets::unloadUnused();
  sprite.color = *Color::parse("#fffffe");  // the world paints again, from the same plain picture
  ui::Display::draw();
  EXPECT_EQ(ui::Display::picturesMade(), made);

  stepSeconds(2);
  Assets::unloadUnused();
  sprite.color = *Color::parse("#ffffff");
  ui::Display::draw();
  EXPECT_GT(ui::Display::picturesMade(), made);
  scene.destroy();
  stepFrames();
}

// A large picture of the world's goes once the world has been painted for a while without it, rather than at the next
// unloading, as the layers of a sky left behind do; a small one waits for the unloading, and none goes while the world
// is not painted, as under a page. One that came back after it went waits for the unloading from then on.
TEST(Drawing, ALargePictureThatTheWorldNoLongerPaintsGoesBeforeTheUnloading) {
  Sprite::provide("discs", [](const std::string& side) {
    return std::optional(
        Drawing{.size = {std::stof(side), std::stof(side)},
                .layers = {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">)"
                                       R"(<circle cx="{1}" cy="{1}" r="{1}" fill="#3366cc"/></svg>)",
                                       side, std::stoi(side) / 2)}});
  });
  Object& scene = build(R"({"Camera": {"layers": ["Default"]}, "/large": {"Sprite": "discs/480"},
                            "/small": {"Sprite": "discs/48"}})");
  Object& large = *scene.find("large");
  Object& small = *scene.find("small");
  const auto paintFor = [](double seconds) {
    for (double painted = 0; painted < seconds; painted += 1.0 / 60) {
      stepFrames();
      ui::Display::draw();
    }
  };
  // How many pictures showing both again makes, after the world has been painted for `seconds` without them.
  const auto madeAfter = [&](double seconds) {
    large.setActive(false);
    small.setActive(false);
    paintFor(seconds);
    const int64_t made = ui::Display::picturesMade();
    large.setActive(true);
    small.setActive(true);
    ui::Display::draw();
    return ui::Display::picturesMade() - made;
  };
  ui::Display::draw();
  EXPECT_EQ(madeAfter(0.5), 0) << "out of sight for half a second";

  // Under a page, whose own pictures count for nothing here, the world is not painted, and the seconds there do not
  // count against what it asked for last: the first paintings after the page are not a while.
  const ui::Node page(ui::Display::canvas().instantiate("kit/Page"));
  page.setActive(true);
  large.setActive(false);
  paintFor(2);
  const int64_t made = ui::Display::picturesMade();
  page.setActive(false);
  paintFor(0.05);
  large.setActive(true);
  ui::Display::draw();
  EXPECT_EQ(ui::Display::picturesMade(), made) << "kept while the world was hidden";

  EXPECT_EQ(madeAfter(1.5), 1) << "the large one made again, the small one kept";
  EXPECT_EQ(madeAfter(1.5), 0) << "the large one came back, and waits for the unloading";
  Assets::unloadUnused();
  EXPECT_EQ(madeAfter(1.5), 1) << "after the unloading, it goes early again";
  page.object().destroy();
  scene.destroy();
  stepFrames();
}

// A sprite's document is read once and drawn at whatever sizes and times are wanted, while it is drawn between
// unloadings; after an unloading with none, the next goes without it.
TEST(Drawing, ASpritesDocumentDrawnSinceTheLastUnloadingIsNotReadAgain) {
  Sprite::provide("documents", [](const std::string& colour) {
    return std::optional(
        Drawing{.size = {40, 40},
                .layers = {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">)"
                                       R"(<rect width="40" height="40" fill="#{}"/></svg>)",
                                       colour)}});
  });
  Object& scene = build(R"({"Camera": {"layers": ["Default"]}, "Sprite": {"art": "documents/3366cc"}})");
  auto& sprite = *scene.get<SpriteRenderer>();
  const auto unloadAfterAWhile = [] {
    stepSeconds(2);  // so that the pictures made of it go too
    Assets::unloadUnused();
  };
  const auto drawAnew = [&] {
    sprite.color = sprite.color == Color{} ? *Color::parse("#fffffe") : Color{};
    ui::Display::draw();
  };
  stepFrames(2);
  ui::Display::draw();
  const int64_t read = ui::Display::documentsRead();
  const int64_t made = ui::Display::picturesMade();
  for (int unloading = 0; unloading < 3; ++unloading) {
    unloadAfterAWhile();
    drawAnew();
  }
  EXPECT_GE(ui::Display::picturesMade(), made + 3);
  EXPECT_EQ(ui::Display::documentsRead(), read);

  unloadAfterAWhile();  // the last drawing was since the unloading before
  unloadAfterAWhile();
  drawAnew();
  EXPECT_EQ(ui::Display::documentsRead(), read + 1);
  scene.destroy();
  stepFrames();
}

// Building a screen costs about a frame, so that frame shows the world as the frame before drew it. Only once, and only
// a picture of the frame just before.
TEST(Drawing, TheFrameThatBuildsAScreenShowsTheWorldAsTheFrameBeforeDrewIt) {
  Object& scene =
      build(R"({"Camera": {"layers": ["Default"]}, "Sprite": {"art": "field/bar_fill", "color": "#ff0000"}})");
  auto& mark = *scene.get<SpriteRenderer>();
  const auto nextFrameShows = [&](const char* color, int frames = 1) {
    stepFrames(frames);
    mark.color = *Color::parse(color);
    Frame::noteScreenBuilt();
    return ui::Display::pixelAt({360, 640}).hex();
  };
  EXPECT_EQ(ui::Display::pixelAt({360, 640}).hex(), "#FF0000");
  EXPECT_EQ(nextFrameShows("#00ff00"), "#FF0000");
  EXPECT_EQ(ui::Display::pixelAt({360, 640}).hex(), "#00FF00") << "twice in a row";
  EXPECT_EQ(nextFrameShows("#0000ff"), "#00FF00");
  stepFrames();
  EXPECT_EQ(ui::Display::pixelAt({360, 640}).hex(), "#0000FF") << "the frame after";
  EXPECT_EQ(nextFrameShows("#ff0000", 3), "#FF0000") << "a picture three frames old";
  // As a tap builds it: between two frames, and the next frame draws it.
  mark.color = *Color::parse("#0000ff");
  Frame::noteScreenBuilt();
  stepFrames();
  EXPECT_EQ(ui::Display::pixelAt({360, 640}).hex(), "#FF0000") << "built before the frame that draws it";

  const ui::Node sheet(ui::Display::canvas().instantiate("kit/Sheet"));
  sheet.setActive(true);
  EXPECT_EQ(nextFrameShows("#00ff00"), "#00FF00") << "a picture of another size";
  sheet.object().destroy();
}

// A screen that opens often covers or uncovers part of the world. The rows that the frame before drew stand as it drew
// them, and only the rows that it did not draw are painted, as they are now.
TEST(Drawing, TheFrameThatBuildsAScreenPaintsOnlyTheWorldThatTheFrameBeforeDidNotDraw) {
  Object& scene = build(
      R"({"Camera": {"layers": ["Default"]}, "scale": 130, "Sprite": {"art": "field/bar_fill", "color": "#ff0000"}})");
  auto& mark = *scene.get<SpriteRenderer>();
  const ui::Node sheet(ui::Display::canvas().instantiate("kit/Sheet"));
  const auto shown = [](float y) { return ui::Display::shownAt({360, y}).hex(); };
  const auto nextFrameBuilds = [&](bool isCovered, const char* color) {
    stepFrames();
    ui::Display::draw();
    sheet.setActive(isCovered);
    mark.color = *Color::parse(color);
    Frame::noteScreenBuilt();
    stepFrames();
    ui::Display::draw();
  };
  const float above = 200;   // the world, above the sheet
  const float below = 1100;  // the sheet when it is shown, and the world when it is not
  sheet.setActive(false);
  nextFrameBuilds(false, "#00ff00");
  ASSERT_EQ(shown(above), "#FF0000");
  ASSERT_EQ(shown(below), "#FF0000");

  nextFrameBuilds(true, "#0000ff");
  EXPECT_EQ(shown(above), "#00FF00") << "the world above a sheet that covers more of it";
  EXPECT_NE(shown(below), "#00FF00");
  EXPECT_NE(shown(below), "#0000FF");
  nextFrameBuilds(false, "#ff0000");
  EXPECT_EQ(shown(above), "#0000FF") << "as the frame before drew it";
  EXPECT_EQ(shown(below), "#FF0000") << "what the frame before did not draw";
  stepFrames();
  ui::Display::draw();
  EXPECT_EQ(shown(above), "#FF0000") << "the frame after";
  sheet.object().destroy();
  scene.destroy();
}

}  // namespace
}  // namespace engine
