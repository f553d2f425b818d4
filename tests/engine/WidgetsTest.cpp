#include <fstream>
#include <functional>

#include "base/Error.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/ui/Markup.h"
#include "engine/ui/View.h"
#include "support/Screens.h"
#include "support/Testing.h"

namespace {

using testing::ElementsAre;
namespace Display = ui::Display;

class Widgets : public testing::Test {
 protected:
  Widgets() { page.setActive(true); }

  ui::Node page = Display::canvas().instantiate("testing/Bench");
  std::vector<std::string> events;
};

TEST_F(Widgets, AWrongBindingNamesLayoutAndItem) {
  using testing::HasSubstr;
  EXPECT_THAT([&] { page.child("nothing"); },
              testing::ThrowsMessage<Error>(AllOf(HasSubstr("Bench"), HasSubstr("nothing"))));
  EXPECT_THROW(ui::Button{page.child("label")}, Error);
  EXPECT_THROW(page.instantiate("../../CMakeLists"), Error);
}

TEST_F(Widgets, AButtonClicksAtTimeScaleZeroButNotUnderSomethingThatOpenedMeanwhile) {
  const ui::Button button = page.child("button");
  button.onClick([&] { events.push_back("click"); });
  button.onRelease([&] { events.push_back("release"); });
  engine::Clock::setTimeScale(0);
  tap(button);
  EXPECT_THAT(events, ElementsAre("release", "click"));

  Display::press(button.bounds().center());
  Display::canvas().instantiate("kit/Modal").setActive(true);
  Display::release(button.bounds().center());
  EXPECT_THAT(events, ElementsAre("release", "click", "release"));
  EXPECT_FALSE(Display::canTap(button));
}

TEST_F(Widgets, AListDragsGlidesAndTurnsWithTheWheelButADragClicksNothing) {
  page.setActive(false);
  const ui::Node rows = Display::canvas().instantiate("testing/Rows");
  rows.setActive(true);
  const ui::ScrollView scroll = rows.child("scroll");
  const ui::Button row = scroll.child("row1");
  row.onClick([&] { events.push_back("click"); });
  row.onRelease([&] { events.push_back("release"); });
  const engine::Vec2 from = row.bounds().center();
  Display::press(from);
  for (int step = 1; step <= 4; ++step) {
    stepFrames();
    Display::move(from - engine::Vec2{0, 25.f * step});
  }
  Display::release(from - engine::Vec2{0, 100});
  const float released = scroll.offset();
  stepSeconds(0.5);
  EXPECT_GE(released, 50);  // what the finger moved, less the distance at which a press becomes a drag
  EXPECT_GT(scroll.offset(), released);
  EXPECT_THAT(events, ElementsAre("release"));

  scroll.setOffset(0);
  Display::wheel(scroll.bounds().center(), 1);
  stepSeconds(0.5);
  EXPECT_GT(scroll.offset(), 0);
}

// A text far beyond the edge of a list is drawn only when it comes near, and then in the same frame.
TEST_F(Widgets, ATextBeyondTheEndOfAListShowsAsSoonAsItIsScrolledTo) {
  page.setActive(false);
  const ui::Node rows = Display::canvas().instantiate("testing/Rows");
  rows.setActive(true);
  const ui::ScrollView scroll = rows.child("scroll");
  const auto lightPixels = [](const ui::Node& node) {
    const engine::Rect area = node.bounds();
    int count = 0;
    for (float x = area.x; x < area.x + area.width; x += 2) {
      const engine::Color pixel = Display::shownAt({x, area.y + area.height / 2});
      count += pixel.r + pixel.g + pixel.b > 2.4f;
    }
    return count;
  };
  Display::draw();
  const ui::Node first = scroll.child("row0");
  const ui::Node last = scroll.child("row23");
  ASSERT_GT(last.bounds().y, 1500);
  EXPECT_GT(lightPixels(first), 0);
  scroll.setOffset(scroll.maxOffset());
  Display::draw();
  EXPECT_GT(lightPixels(last), 0);
  ui::Text(last).set("");
  Display::draw();
  EXPECT_EQ(lightPixels(last), 0);
}

TEST_F(Widgets, ATutorialOnlyEverSwitchesAToggleOn) {
  const ui::Toggle tab = page.child("tabs/1");
  tab.onChange([&](bool on) { events.push_back(on ? "on" : "off"); });
  for (int press = 0; press < 2; ++press) tab.child("tutorial_0_1").item().call("press");
  EXPECT_THAT(events, ElementsAre("on"));
}

TEST_F(Widgets, InAGroupTheToggleGoingOffReportsFirst) {
  const OrderedMap<int, ui::Toggle> tabs = ui::Nodes(page.child("tabs").children());
  for (const auto& [key, tab] : tabs) {
    tab.onChange([&, key](bool on) { events.push_back(fmt::format("{} {}", key, on)); });
  }
  tabs.at(0).set(true);
  tabs.at(0).set(true);
  tap(tabs.at(1));
  tap(tabs.at(1));
  EXPECT_THAT(events, ElementsAre("0 true", "0 false", "1 true"));
  tabs.at(1).set(false);
  EXPECT_EQ(events.back(), "1 false");
}

TEST_F(Widgets, ASliderClampsAtEachAssignment) {
  const ui::Slider slider = page.child("slider");
  slider.setRange(1, 10);
  slider.set(50);
  EXPECT_EQ(slider.value(), 10);
  slider.setRange(1, 0);
  EXPECT_EQ(slider.value(), 1);
  slider.setRange(0, 10);
  tap(slider);
  EXPECT_EQ(slider.value(), 5);
}

// A bar keeps its bounds between assignments, as it is set in every frame, and sees them change however they change.
TEST_F(Widgets, ABarSeesItsBoundsChangeInItsLayout) {
  const ui::Slider bar = page.child("bar");
  bar.set(0.75);
  EXPECT_EQ(bar.value(), 0.75f);
  bar.setProperty("limit", 0.5);  // the layout's binding moves the maximum
  bar.set(0.75);
  EXPECT_EQ(bar.value(), 0.5f);
  bar.setProperty("whole", true);
  bar.setProperty("limit", 10.0);
  bar.set(2.25);
  EXPECT_EQ(bar.value(), 2);
  bar.item().call("setValue", {7.0});  // as a drag sets it
  EXPECT_EQ(bar.value(), 7);
  bar.setProperty("cap", 3.0);
  bar.set(5);
  EXPECT_EQ(bar.value(), 3);
}

// A bar set for later answers with its new value at once, and its layout has the value only once it is laid out, drawn
// or read, and not as the frames go by: here the layout's handler, which caps the value, tells when.
TEST_F(Widgets, ABarSetForLaterGivesItsLayoutTheValueOnceLaidOutDrawnOrRead) {
  const ui::Slider bar = page.child("bar");
  bar.setProperty("cap", 0.5);
  const std::pair<std::string_view, std::function<void()>> cases[] = {
      {"laid out", [&] { bar.item().settle(); }},
      {"drawn", [] { Display::draw(); }},
      {"read", [&] { bar.item().get("share"); }},
  };
  for (const auto& [when, look] : cases) {
    bar.set(0);
    bar.setLater(0.75);
    stepFrames();
    EXPECT_EQ(bar.value(), 0.75f) << when;
    look();
    EXPECT_EQ(bar.value(), 0.5f) << when;
  }
  bar.setLater(0.25);
  bar.set(0.125);  // what is set at once wins over what waits
  Display::draw();
  EXPECT_EQ(bar.value(), 0.125f);

  bar.setLater(0.25);
  page.object().destroy();
  stepFrames();
  Display::draw();
}

// What a write sets off may read other properties of the item, which the item then looks up for the first time.
TEST_F(Widgets, AWriteMayLeadToReadsOfOtherPropertiesOfItsItem) {
  const ui::Slider bar = page.child("bar");
  std::vector<ui::Value> read;
  bar.item().on("capped").add([&] {
    for (const char* property : {"x", "y", "width", "height", "opacity", "scale", "rotation", "z", "clip", "enabled"})
      read.push_back(bar.item().get(property));
  });
  bar.setProperty("cap", 4.0);
  bar.set(0.5);
  EXPECT_EQ(read.size(), 10u);
  EXPECT_EQ(bar.value(), 0.5f);
}

// An item finds each property once, by its name: a name held where another was before finds its own property.
TEST_F(Widgets, APropertyIsFoundByItsNameWhereverTheNameIsHeld) {
  const ui::Item& label = page.child("label").item();
  const ui::Item& button = page.child("button").item();
  std::string name = "opacity";
  page.child("label").setProperty(name.c_str(), 0.25);
  name = "visible";
  EXPECT_EQ(label.get(name.c_str()), ui::Value(true));
  EXPECT_FALSE(label.has("opacity2"));
  EXPECT_THROW(label.get("opacity2"), Error);
  name = "opacity";
  EXPECT_EQ(label.get(name.c_str()), ui::Value(0.25));
  EXPECT_EQ(button.get(name.c_str()), ui::Value(1.0));
  page.child("label").setProperty("text", std::string("Seen"));
  EXPECT_EQ(label.get("text"), ui::Value(std::string("Seen")));
  EXPECT_THROW(page.child("label").setProperty("opacity2", 1.0), Error);
}

TEST_F(Widgets, AValueSetFromCodeReportsAtOnceOnlyWhenItChangesAndMayBeSetAgainInItsHandler) {
  const ui::Slider slider = page.child("slider");
  slider.setRange(0, 10);
  slider.onChange([&](float value) {
    events.push_back(fmt::format("slider {}", value));
    if (value > 8) slider.set(8);
  });
  const ui::Input input = page.child("input");
  input.onChange([&](std::string text) { events.push_back("input " + text); });

  for (float value : {4.f, 4.f, 9.f}) slider.set(value);
  input.set("abc");
  input.set("abc");
  EXPECT_THAT(events, ElementsAre("slider 4", "slider 9", "slider 8", "input abc"));
  EXPECT_EQ(slider.value(), 8);
}

TEST_F(Widgets, AnInputTakesTypedTextUpToItsLimitInCharacters) {
  const ui::Input input = page.child("input");
  input.setLimit(4);
  input.onChange([&](std::string text) { events.push_back(text); });
  tap(input);
  Display::type("하늘<b");
  EXPECT_FALSE(input.flag("refused")) << "full, but nothing lost yet";
  Display::type(">");
  EXPECT_TRUE(input.flag("refused")) << "a full field shows that it refused a character";
  EXPECT_EQ(page.child("input/counter").string("text"), "4/4");
  input.setLimit(3);
  input.set("");
  EXPECT_FALSE(input.flag("refused"));
  Display::type("a\U0001F600bc");
  input.set("\U0001F600\U0001F600\U0001F600\U0001F600");
  EXPECT_THAT(events, ElementsAre("하늘<b", "하늘<", "", "a\U0001F600b", "\U0001F600\U0001F600\U0001F600"));
}

TEST_F(Widgets, ObjectsAndItemsFollowEachOther) {
  EXPECT_FALSE(page.child("hidden").isActive());
  EXPECT_TRUE(page.child("shown").isActive());
  EXPECT_FALSE(page.child("shown").isShown());
  page.child("looks").setProperty("look", 1);
  stepFrames();
  EXPECT_TRUE(page.child("shown").isShown());
  EXPECT_FALSE(page.child("first").isShown());

  const auto first = page.child("shelf").instantiate();
  const auto second = page.child("shelf").instantiate();
  first.setActive(true);
  second.setActive(true);
  EXPECT_LT(first.bounds().x, second.bounds().x);
  second.object().setSiblingIndex(0);
  EXPECT_GT(first.bounds().x, second.bounds().x);
  EXPECT_EQ(page.find("shelf/slot[1]"), first);
  first.object().destroy();
  stepFrames();
  EXPECT_EQ(page.child("shelf").size().x, second.size().x);
}

TEST_F(Widgets, AClipRunsOnTheEngineClockAndRestartsWhenShown) {
  const ui::Clip clip = page.child("clip");
  clip.on("half", [&] { events.push_back("half"); });
  clip.onFinish([&] { events.push_back("finish"); });
  stepSeconds(0.4);
  EXPECT_THAT(events, ElementsAre());
  stepSeconds(0.2);
  page.setActive(false);
  stepSeconds(2);
  page.setActive(true);
  stepSeconds(1.1);
  EXPECT_THAT(events, ElementsAre("half", "half", "finish"));
}

TEST_F(Widgets, RestartingAClipShowsItAndPlaysItFromItsStartWhetherHiddenOrPlaying) {
  const ui::Clip clip = page.child("clip");
  clip.on("half", [&] { events.push_back("half"); });
  clip.onFinish([&] { events.push_back("finish"); });
  stepSeconds(0.4);
  clip.restart();  // while playing
  stepSeconds(0.4);
  EXPECT_THAT(events, ElementsAre());
  stepSeconds(0.2);
  clip.setActive(false);
  clip.restart();  // while hidden
  EXPECT_TRUE(clip.isActive());
  stepSeconds(0.4);
  EXPECT_THAT(events, ElementsAre("half"));
  stepSeconds(0.7);
  EXPECT_THAT(events, ElementsAre("half", "half", "finish"));
}

TEST_F(Widgets, ATextShrinksAndIsReportedWhenItStillDoesNotFit) {
  LogCapture log;
  const ui::Text label = page.child("label");
  label.set("A little too long here");
  Display::draw();
  EXPECT_FALSE(log.saw("does not fit"));
  label.set("Far too long for the two hundred pixels that it has");
  Display::draw();
  EXPECT_TRUE(log.saw("does not fit"));
}

// Texts are drawn once for all labels alike; one drawn from what another left must still say that it does not fit,
// and a change of colour or place must draw it anew.
TEST_F(Widgets, ATextTakenFromTheDrawnOnesIsStillReportedAndFollowsItsLooks) {
  const std::string tooLong = "Far too long for the two hundred pixels that it has, and then some";
  LogCapture log;
  const ui::Text label = page.child("label");
  label.set(tooLong);
  Display::draw();
  label.set("Short");
  Display::draw();
  log.warnings.clear();
  label.set(tooLong);
  Display::draw();
  EXPECT_TRUE(log.saw("does not fit"));

  // The most red and the most green across the stems of the letters.
  const auto colours = [&] {
    const engine::Rect area = label.bounds();
    std::pair<float, float> most{-1, -1};
    for (float x = area.x; x < area.x + area.width; x += area.width / 24) {
      const engine::Color pixel = Display::pixelAt({x, area.y + area.height / 2});
      most = {std::max(most.first, pixel.r - pixel.g), std::max(most.second, pixel.g - pixel.r)};
    }
    return most;
  };
  label.set("<color=#ff0000>HHHH</color>");
  EXPECT_GT(colours().first, 0.5f);
  label.set("<color=#00ff00>HHHH</color>");
  const auto [red, green] = colours();
  EXPECT_LT(red, 0.1f);
  EXPECT_GT(green, 0.5f);
}

// Labels that show a text alike share its picture whatever their names, but one that does not fit is reported by each
// label that shows it, in its own name.
TEST_F(Widgets, LabelsOfOtherNamesShareATextButEachReportsThatItDoesNotFit) {
  const auto twins = Display::canvas().instantiate("testing/Twins");
  twins.setActive(true);
  const ui::Text left = twins.child("left");
  const ui::Text right = twins.child("right");
  Display::draw();
  const int64_t before = Display::textsDrawn();
  left.set("Said by both twins");
  right.set("Said by both twins");
  Display::draw();
  EXPECT_EQ(Display::textsDrawn(), before + 1);

  LogCapture log;
  const std::string tooLong = "Far too long for the two hundred pixels that either twin has";
  left.set(tooLong);
  right.set(tooLong);
  Display::draw();
  EXPECT_TRUE(log.saw("of 'left'"));
  EXPECT_TRUE(log.saw("of 'right'"));
  twins.object().destroy();
}

// A picture that comes back is the same image as before, and must replace whatever was shown in between.
TEST_F(Widgets, ALabelSetBackToAnEarlierLookShowsItAgain) {
  const ui::Text label = page.child("label");
  const auto redness = [&] {
    const engine::Rect area = label.bounds();
    float most = -1;
    for (float x = area.x; x < area.x + area.width; x += area.width / 24) {
      const engine::Color pixel = Display::pixelAt({x, area.y + area.height / 2});
      most = std::max(most, pixel.r - pixel.g);
    }
    return most;
  };
  for (const auto& [markup, isRed] : {std::pair{"<color=#ff0000>HHHH</color>", true},
                                      {"<color=#00ff00>HHHH</color>", false},
                                      {"<color=#ff0000>HHHH</color>", true},
                                      {"", false},
                                      {"<color=#ff0000>HHHH</color>", true}}) {
    label.set(markup);
    EXPECT_EQ(redness() > 0.5f, isRed) << markup;
  }
}

// A font that has drawn letters answers its next shapes moved by part of a pixel, unless they come from a copy that
// nothing draws with. Letters of sizes drawn nowhere else come before each stroking.
TEST_F(Widgets, AnOutlinedTextLooksTheSameWhenItsOutlinesAreStrokedAgain) {
  const ui::Text title = page.child("titleText");
  const ui::Text label = page.child("label");
  const auto picture = [&] {
    Display::draw();
    const engine::Rect area = title.bounds();
    std::vector<engine::Color> pixels;
    for (float y = area.y; y < area.y + area.height; ++y) {
      for (float x = area.x; x < area.x + area.width; ++x) pixels.push_back(Display::shownAt({x, y}));
    }
    return pixels;
  };
  label.set("<size=129%>Jq</size>");
  Display::draw();
  title.set("Wayward Heroes 1,234,567");
  const auto before = picture();
  title.set("");
  label.set("<size=146%>qJ</size>");
  Display::draw();
  engine::Assets::unloadUnused();
  title.set("Wayward Heroes 1,234,567");
  EXPECT_TRUE(picture() == before);
}

// The copy of a font that outlines are read from holds megabytes, and goes once no letter has been stroked from it
// since the unloading before; the next outline makes it again.
TEST_F(Widgets, AFontCopyNotAskedForSinceTheLastUnloadingGoesAtTheNext) {
  const ui::Text title = page.child("titleText");
  for (int unloading = 0; unloading < 2; ++unloading) engine::Assets::unloadUnused();  // of what tests before drew
  title.set("Wayward Heroes");
  Display::draw();
  const int kept = Display::fontCopiesKept();
  ASSERT_GT(kept, 0);
  engine::Assets::unloadUnused();
  EXPECT_EQ(Display::fontCopiesKept(), kept);
  engine::Assets::unloadUnused();
  EXPECT_EQ(Display::fontCopiesKept(), 0);
  title.set("Wayward Heroes, again");
  Display::draw();
  EXPECT_EQ(Display::fontCopiesKept(), 2);  // the title's font, whole and at its size
}

// An outline that an earlier run kept is the one it stroked: a later run draws the same text from the file, pixel for
// pixel, and strokes nothing. A file cut short or spoilt loses only the records it cannot vouch for, which are stroked
// again and written over; a file of another kind is begun anew; one at its bound takes nothing more.
TEST_F(Widgets, OutlinesKeptByAnEarlierRunLookAsStrokedAndADamagedFileLosesOnlyWhatItCannotVouchFor) {
  const TestFolder folder("outlines");
  const std::filesystem::path file = folder / "outlines";
  const ui::Text title = page.child("titleText");
  struct KeepingNone {
    ~KeepingNone() { Display::keepOutlinesIn({}); }
  } const keepingNone;
  // A run of its own, which finds none of the outlines of those before in memory: what it draws, and whether it
  // stroked any outline.
  const auto run = [&](int64_t mostBytes = 8 << 20) {
    title.set("");
    Display::draw();
    Display::keepOutlinesIn(file, mostBytes);
    for (int unloading = 0; unloading < 2; ++unloading) engine::Assets::unloadUnused();
    const int64_t textsBefore = Display::textsDrawn();
    title.set("Wayward Heroes 1,111,111");
    Display::draw();
    EXPECT_GT(Display::textsDrawn(), textsBefore);
    const engine::Rect area = title.bounds();
    std::vector<engine::Color> pixels;
    for (float y = area.y; y < area.y + area.height; ++y) {
      for (float x = area.x; x < area.x + area.width; ++x) pixels.push_back(Display::shownAt({x, y}));
    }
    return std::pair(pixels, Display::fontCopiesKept() > 0);
  };
  const auto rewrite = [&](const std::function<void(std::string&)>& change) {
    std::ifstream input(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(input), {}};
    input.close();
    change(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  };

  const auto [stroked, isStroked] = run();
  EXPECT_TRUE(isStroked);
  EXPECT_EQ(run(), std::pair(stroked, false));

  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes.resize(bytes.size() - 10); },                 // cut short
      [](std::string& bytes) { bytes[bytes.size() - 40] ^= 0x10; },                // a picture spoilt
      [](std::string& bytes) { bytes[bytes.find('\n') + 17] ^= 0x01; },            // the first one's place
      [](std::string& bytes) { bytes.replace(bytes.find("Velkor"), 6, "Other"); }  // of another kind
  };
  for (const auto& damage : damages) {
    rewrite(damage);
    EXPECT_EQ(run(), std::pair(stroked, true));
    EXPECT_EQ(run(), std::pair(stroked, false));
  }

  // A full file is begun anew, and takes nothing that would pass its bound.
  const auto full = int64_t(std::filesystem::file_size(file));
  for (const int64_t bound : {full, full / 2}) {
    EXPECT_EQ(run(bound), std::pair(stroked, true));
    Display::keepOutlinesIn({});  // which ends the run, and writes what it can
    EXPECT_LE(int64_t(std::filesystem::file_size(file)), bound);
  }
}

TEST(Markup, ReadsOnlyItsOwnTags) {
  using namespace ui::Markup;
  const auto runs = parse("<color=#ff0000>a<size=50%>b</color>c</size><sprite name=\"x\" tint=1>", 24);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].color, engine::Color::rgb(0xff0000));
  EXPECT_EQ(std::pair(runs[2].color.has_value(), runs[2].size), std::pair(false, 0.5f));
  EXPECT_EQ(std::pair(runs[3].sprite, runs[3].isTinted), std::pair(std::string("x"), true));

  for (const char* text : {"<img src=x>", "a < b > c", "<", "<<>", "<size=big>", "<color=>"})
    EXPECT_EQ(plain(text), text);
  EXPECT_EQ(plain("<uppercase>" + escape("<color=red>me</color><br>")), "<color=red>me</color><br>");
}

}  // namespace

// A label whose colour changes while it cannot be seen (itself hidden, its page hidden, or under a popup's backdrop)
// shows the new colour once it is seen again, and the old one again after a second change while away, when the
// picture drawn before comes back from the drawn texts.
TEST_F(Widgets, ALabelRecolouredWhileOutOfSightShowsItsNewColourWhenSeen) {
  const ui::Text label = page.child("label");
  label.set("HHHH");
  const auto redness = [&] {
    const engine::Rect area = label.bounds();
    Display::draw();
    float most = -1;
    for (float x = area.x; x < area.x + area.width; x += area.width / 24) {
      const engine::Color pixel = Display::shownAt({x, area.y + area.height / 2});
      most = std::max(most, pixel.r - pixel.g);
    }
    return most;
  };
  const ui::Node modal = Display::canvas().instantiate("kit/Modal");
  struct Way {
    const char* name;
    std::function<void(bool)> keepAway;
  };
  for (const auto& [name, keepAway] : {Way{"hidden", [&](bool isAway) { label.setActive(!isAway); }},
                                       Way{"on a hidden page", [&](bool isAway) { page.setActive(!isAway); }},
                                       Way{"under a backdrop", [&](bool isAway) { modal.setActive(isAway); }}}) {
    for (const bool isRed : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, turned {}", name, isRed ? "red" : "white"));
      redness();
      keepAway(true);
      stepFrames();
      redness();
      label.setProperty("color", engine::Color::rgb(isRed ? 0xff0000 : 0xffffff));
      for (int frame = 0; frame < 3; ++frame) {
        stepFrames();
        redness();
      }
      keepAway(false);
      stepFrames();
      EXPECT_EQ(redness() > 0.5f, isRed);
    }
  }
}
