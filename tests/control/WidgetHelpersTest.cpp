/*
 * Drives scrolling lists and small widget helpers with simulated touches and stepped time. The
 * fixture puts a bench page on the canvas; a test takes one of its children as the widget, acts on
 * it by touch or by a direct call, steps frames so that layout and animation catch up, and reads
 * back bounds, visibility or recorded values. Slot is the row that the lists and the carousel are
 * built from. Some tests hide the page first, to check that what was asked for out of sight takes
 * effect once it is shown. The deferred panels use a second layout, which those tests destroy
 * themselves.
 */
#include "control/scroll/DynamicHorizontalScrollSnap.h"
#include "control/scroll/LineStarts.h"
#include "control/ui/Deferred.h"
#include "control/widgets/LinkedListMove.h"
#include "control/widgets/PressListeners.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UICountSliderUtil.h"
#include "control/widgets/UIRankingDirection.h"
#include "control/widgets/UISequentialPlay.h"
#include "control/widgets/UISequentialText.h"
#include "control/widgets/UITypeSetting.h"
#include "support/Screens.h"

namespace {

using testing::ElementsAre;
namespace Display = ui::Display;

struct Slot final : CustomSlotInterface {
  using CustomSlotInterface::CustomSlotInterface;

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    label.set(param.get<std::string>("text"));
  }
  void BuildIsSelect(bool selected) override { isSelected = selected; }

  // Looked up while the slot is constructed, so the layout of each slot needs a child of this
  // name.
  ui::Text label = child("amountText");
  bool isSelected = false;
};

std::vector<Param> items(int count, std::string text = "x") { return std::vector(count, Param{{"text", text}}); }

class Helpers : public testing::Test {
 protected:
  Helpers() { page.setActive(true); }

  // Moves the finger in ten equal steps, a frame apart, so that the widget sees a movement and not
  // a single jump; the three seconds after the release let scrolling or snapping come to rest. As
  // y grows downwards, a by of {0, -200} pulls later rows into sight.
  void drag(const ui::Node& node, engine::Vec2 by) const {
    const auto from = node.bounds().center();
    Display::press(from);
    for (int i = 1; i <= 10; ++i) {
      stepFrames();
      Display::move(from + by * (i / 10.f));
    }
    Display::release(from + by);
    stepSeconds(3);
  }

  void hold(const ui::Node& button, double seconds) const {
    Display::press(button.bounds().center());
    stepSeconds(seconds);
    Display::release(button.bounds().center());
  }

  ui::Node page = Display::canvas().instantiate("testing/Bench");
};

TEST_F(Helpers, AListOfAnyLengthUsesOnlyTheSlotsInSight) {
  page.setActive(false);
  auto& list = page.child("grid").view<RecyclingScrollList>();
  // Built while the page is hidden, so the list has to keep the offset until it is shown. The grid
  // has two columns, so slot 5001 shares its line with 5000, and that line must end up at the top
  // edge.
  list.build<Slot>(items(10000), {.offset = 5001, .selectedIndex = 5001});
  page.setActive(true);
  stepFrames(2);
  ASSERT_TRUE(list.slotAt(5001) && list.slotAt(5004));
  EXPECT_EQ(list.slotAt(5001)->root().bounds().y, list.root().bounds().y);
  EXPECT_TRUE(page.child("grid/5001").view<Slot>().isSelected);

  drag(list.root(), {0, -200});
  EXPECT_FALSE(list.slotAt(5001));
  list.setVerticalNormalizedPosition(1);
  EXPECT_TRUE(list.slotAt(9999));
  // The slots are reused: after a drag and a jump to the end of 10000 items the list still has
  // fewer than 16 children.
  EXPECT_LT(list.root().children().size(), 16u);

  // The list stands at its far end when it shrinks to three items, so it has to come back to where
  // those are, or slot 0 could not be tapped.
  list.refresh(items(3, "new"));
  EXPECT_EQ(page.child("grid/2").view<Slot>().label.get(), "new");
  EXPECT_TRUE(Display::canTap(page.child("grid/0")));
}

TEST_F(Helpers, ARecycledSlotStaysCentredInItsCellWhenItOrTheListResizes) {
  auto& list = page.child("grid").view<RecyclingScrollList>();
  list.build<Slot>(items(40));
  stepFrames(2);
  const auto expectCentred = [&](const char* when) {
    const engine::Rect area = list.root().bounds();
    const float spacing = list.root().number("spacing");
    // Two cells and one gap fill the width. With a width of 210 and a spacing of 10, a cell is 220
    // / 2 - 10 = 100 wide, and the centres lie at 50 and 160.
    const float cell = (area.width + spacing) / 2 - spacing;
    for (const int index : {0, 1, 2, 3}) {
      ASSERT_TRUE(list.slotAt(index)) << when;
      const float centre = list.slotAt(index)->root().bounds().center().x - area.x;
      EXPECT_NEAR(centre, (index % 2) * (cell + spacing) + cell / 2, 1) << when << ", slot " << index;
    }
  };
  expectCentred("placed");

  // Scrolled away and back, the slots come back from the pool to other cells.
  list.setVerticalNormalizedPosition(1);
  list.setVerticalNormalizedPosition(0);
  stepFrames(2);
  expectCentred("recycled");

  // No frame is stepped between this change and the check, so the new place must already show when
  // the bounds are read. The same holds for the spacing below.
  list.slotAt(1)->root().setSize({list.slotAt(1)->root().size().x / 2, list.slotAt(1)->root().size().y});
  expectCentred("a slot narrowed");

  list.root().setProperty("spacing", 40.0);
  expectCentred("the cells widened");
}

TEST(LineStarts, AgreeWithARunningSumAtAndBetweenTheStarts) {
  for (const int count : {0, 1, 2, 7, 64, 100}) {
    SCOPED_TRACE(count);
    LineStarts lines;
    lines.assign(count, 10);
    std::vector<double> extents(count, 10);
    for (int line = 0; line < count; line += 3) {
      extents[line] = line % 2 ? 0 : 25 + line;
      lines.set(line, extents[line]);
    }
    double start = 0;
    for (int line = 0; line < count; ++line) {
      EXPECT_EQ(lines.start(line), start) << line;
      // A line of no extent starts where the next one does, which then holds the offset.
      if (extents[line] > 0) EXPECT_EQ(lines.lineAt(start), line) << line;
      if (extents[line] > 0) EXPECT_EQ(lines.lineAt(start + extents[line] - 0.5), line) << line;
      start += extents[line];
    }
    // The start one past the last line is the total extent. Offsets outside the lines are held to
    // the first or the last one, and with no lines both give 0.
    EXPECT_EQ(lines.start(count), start);
    EXPECT_EQ(lines.lineAt(-5), 0);
    EXPECT_EQ(lines.lineAt(start + 100), std::max(count - 1, 0));
  }
}

TEST_F(Helpers, AMixedListFitsEachRowAndReachesItsEnd) {
  auto rows = items(200);
  rows[198].set("text", "A long message that has to wrap over several lines of its narrow list.");
  auto& list = page.child("mixed").view<RecyclingScrollList>();
  page.setActive(false);
  list.build<Slot>(rows);
  // The end is asked for before the rows are shown. Row 198 is much taller than the others, so its
  // real height has to be counted before row 199 can rest on the bottom edge.
  list.setVerticalNormalizedPosition(1);
  page.setActive(true);
  stepFrames();
  const auto tall = page.child("mixed/198").bounds();
  const auto last = page.child("mixed/199").bounds();
  EXPECT_GT(tall.height, last.height * 1.5);
  EXPECT_GT(last.y, tall.y + tall.height);
  EXPECT_NEAR(last.y + last.height, list.root().bounds().y + list.root().bounds().height, 1);
}

// Rows that come out shorter than the first as they come into sight pull the end back while the list scrolls to it:
// the list settles at its new end, and nothing changes inside its own change.
TEST_F(Helpers, AMixedListWhoseRowsComeOutShorterSettlesAtItsNewEnd) {
  LogCapture log;
  auto rows = items(60);
  rows[0].set("text", "A long message that has to wrap over several lines of its narrow list.");
  auto& list = page.child("mixed").view<RecyclingScrollList>();
  list.build<Slot>(rows);
  stepFrames();
  list.setVerticalNormalizedPosition(1);
  stepFrames(2);
  const auto last = page.child("mixed/59").bounds();
  EXPECT_NEAR(last.y + last.height, list.root().bounds().y + list.root().bounds().height, 1);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

// Several to a line, a slot wider than its cell is cut off at the list's sides, which is a flaw of the layout.
TEST_F(Helpers, AListReportsSlotsWiderThanItsCells) {
  LogCapture log;
  page.child("grid").setProperty("columns", 5);
  auto& list = page.child("grid").view<RecyclingScrollList>();
  list.build<Slot>(items(10));
  stepFrames();
  EXPECT_TRUE(log.saw("wider than its 5 cells"));
}

TEST_F(Helpers, ACarouselSnapsToTheNextPage) {
  std::vector<int> pages;
  auto& carousel = page.child("carousel").view<DynamicHorizontalScrollSnap>();
  carousel.OnCreate<Slot>();
  // Listening begins before OnActivate, so the expected 1, 2 also shows that the activation itself
  // reports no page.
  carousel.onPageChange.add([&](int index) { pages.push_back(index); });
  carousel.OnActivate(items(3));
  drag(carousel.root(), {-250, 0});
  EXPECT_EQ(page.child("carousel/1").bounds().x, carousel.root().bounds().x);
  // There are three pages, so 7 is held to the last index, 2.
  carousel.ChangePage(7);
  EXPECT_THAT(pages, ElementsAre(1, 2));
}

TEST_F(Helpers, HoldingAButtonRepeatsOrReplacesTheClick) {
  std::string seen;
  // One a is for the press itself, the next comes after 0.6 seconds and another 0.25 later, at
  // 0.85; the one due at 1.1 falls after the release, which adds the r. The extra second shows
  // that nothing repeats once the button is let go.
  page.child("plusBtn").view<DownListener>().init(0.6f, 0.25f, [&] { seen += 'a'; }, [&] { seen += 'r'; });
  hold(page.child("plusBtn"), 1);
  stepSeconds(1);
  EXPECT_EQ(std::exchange(seen, ""), "aaar");

  // Here a hold past 0.6 seconds replaces the click: one second gives only h, and 0.2 seconds only
  // c.
  page.child("button").view<PointerListener>().init(0.6f, [&] { seen += 'c'; }, [&] { seen += 'h'; });
  hold(page.child("button"), 1);
  hold(page.child("button"), 0.2);
  stepSeconds(1);
  EXPECT_EQ(seen, "hc");
}

// A button that looks unavailable still reports the tap, so that its handler can say why nothing happens.
TEST_F(Helpers, TheUnavailableAndLackingLooksStillTakeTheClick) {
  const UIButtonUtil button = page.child("button");
  int clicks = 0;
  button.onClick([&] { ++clicks; });
  button.EnableSettingActive(false);
  tap(button);
  button.SetLackResourceColor(true);
  tap(button);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Helpers, ACountSliderStepsWithinItsBounds) {
  auto& count = page.child("count").view<UICountSliderUtil>();
  std::vector<int> values;
  count.SetValue(1, 9, 1);
  count.Init([&] { values.push_back(count.CurrentValue()); });
  // Five taps give three values: minus at 1 and plus at 9 are already at a bound, so they change
  // nothing and report nothing.
  for (const char* name : {"minusBtn", "plusBtn", "maxBtn", "plusBtn", "minBtn"}) tap(page.child(name));
  EXPECT_THAT(values, ElementsAre(2, 9, 1));
}

TEST_F(Helpers, APagerHidesTheButtonThatLeadsNowhere) {
  const ui::Button left = page.child("minusBtn"), right = page.child("plusBtn");
  {
    // The inner scope ends this pager before the circular one takes over the same two buttons.
    LinkedListMove<int> pager(false, {}, left, right, {4, 5});
    EXPECT_FALSE(left.isActive());
    tap(right);
    EXPECT_EQ(pager.CurrentValue(), 5);
    EXPECT_FALSE(right.isActive());
  }
  LinkedListMove<int> circle(true, {}, left, right, {4, 5, 6});
  // On a circle, left from the first value, 4, goes round to the last, 6.
  tap(left);
  EXPECT_EQ(circle.CurrentValue(), 6);
}

TEST_F(Helpers, ASequenceWaitsUntilItIsShown) {
  auto& sequence = page.child("tabs").view<UISequentialPlay>();
  page.setActive(false);
  // The second that passes out of sight must not use up any step: when the page is shown only the
  // first tab is on, and the other follows within half a second.
  sequence.play(2);
  stepSeconds(1);
  page.setActive(true);
  EXPECT_THAT(mapped(sequence.root().children(), &ui::Node::isActive), ElementsAre(true, false));
  stepSeconds(0.5);
  EXPECT_TRUE(page.child("tabs/1").isActive());
  EXPECT_FALSE(sequence.isPlaying());
}

TEST_F(Helpers, TypingShowsWholeCharactersAndTags) {
  std::vector<std::string> steps;
  auto& typing = page.child("label").view<UISequentialText>();
  typing.textSoundSpeed = 1;
  typing.addSequentialCb([&] { steps.push_back(ui::Text(typing.root()).get()); });
  typing.play("é<color=red><b");
  stepSeconds(1);
  // The two bytes of é come together, so no step shows half a character. The complete colour tag
  // takes no step of its own but comes with the character after it, and the unfinished tag at the
  // end is typed as plain text.
  EXPECT_THAT(steps, ElementsAre("é", "é<color=red><", "é<color=red><b"));
  EXPECT_FALSE(typing.isPlaying());
}

TEST_F(Helpers, ARankingRowSlidesToItsLatestPlaceOrLeaves) {
  auto& ranking = page.child("ranking").view<UIRankingDirection>();
  const auto row = page.child("ranking/row");
  ranking.InitPosition(row);
  ranking.Direction(row, 0);
  stepSeconds(0.1);
  // A new place given during the slide replaces the old one. Places are 50 apart, so place 2 rests
  // at 100.
  ranking.Direction(row, 2);
  stepSeconds(1);
  EXPECT_EQ(std::pair(row.isActive(), row.position().y), std::pair(true, 100.f));

  ranking.Direction(row, 0);
  // Place 3 lies outside the ranking: the row is sent to 150 like any other but ends up hidden.
  ranking.Direction(row, 3);
  stepSeconds(1);
  EXPECT_EQ(std::pair(row.isActive(), row.position().y), std::pair(false, 150.f));
}

TEST_F(Helpers, AMissingLookOnlyLogs) {
  LogCapture log;
  const UITypeSetting looks = page.child("looks");
  looks.active(true);
  // Look 2 does not exist, so look 1, chosen by the true above, stays the current one.
  looks.active(2);
  EXPECT_EQ(looks.currentId(), 1);
  EXPECT_TRUE(log.saw("UITypeSetting error!"));
}

}  // namespace

namespace {

/// Counts its creations.
struct CountedPanel final : UIPanel {
  using UIPanel::UIPanel;
  void OnCreate() override { ++creations; }
  int creations = 0;
};

}  // namespace

TEST_F(Helpers, ADeferredPanelIsMadeOnceWhenFirstWantedAndFillsItsPlace) {
  const ui::Node tabs = Display::canvas().instantiate("testing/Tabs");
  tabs.setActive(true);
  const Deferred<CountedPanel> first = tabs.child("firstPlace");
  const Deferred<CountedPanel> second = tabs.child("secondPlace");
  closeIfMade(first);
  EXPECT_FALSE(first.made()) << "closing one that never showed makes nothing";
  EXPECT_FALSE(tabs.find("firstPanel"));

  // The arrow makes the panel on first use, while made() only looks and gives null until then.
  // That is how closeIfMade() above could leave the panel unmade.
  first->OnActivate();
  EXPECT_TRUE(tabs.child("firstPanel/label").isShown());
  EXPECT_EQ(first.made(), &*first);
  EXPECT_EQ(tabs.child("firstPanel").bounds().height, tabs.child("firstPlace").bounds().height);
  // Without this check two heights of zero would pass as equal above.
  EXPECT_GT(tabs.child("firstPanel").bounds().height, 0);
  closeIfMade(first);
  EXPECT_FALSE(tabs.child("firstPanel").isShown());
  first->OnActivate();
  // Closing hides the panel but keeps it, so opening it again creates no second one.
  EXPECT_EQ(first->creations, 1);
  EXPECT_FALSE(second.made());
  EXPECT_FALSE(tabs.find("secondPanel"));
  tabs.object().destroy();
}

TEST_F(Helpers, ADeferredPanelOfAFileOfItsOwnLoadsTheFileOnlyWhenFirstWanted) {
  const ui::Node tabs = Display::canvas().instantiate("testing/Tabs");
  tabs.setActive(true);
  const auto third = Deferred<CountedPanel>::ofLayout(tabs.child("thirdPlace"), "testing/TabPanel");
  // Naming a layout that cannot be loaded does not throw here; the error comes at the first use
  // through the arrow.
  const auto missing = Deferred<CountedPanel>::ofLayout(tabs.child("secondPlace"), "testing/NoSuchPanel");
  EXPECT_FALSE(tabs.find("thirdPanel"));

  third->OnActivate();
  EXPECT_TRUE(tabs.child("thirdPanel/label").isShown());
  EXPECT_EQ(tabs.child("thirdPanel").bounds().height, tabs.child("thirdPlace").bounds().height);
  EXPECT_GT(tabs.child("thirdPanel").bounds().height, 0);
  third->OnActivate();
  EXPECT_EQ(third->creations, 1);
  EXPECT_THROW(missing->OnActivate(), Error) << "only a part that is wanted reads its file";
  tabs.object().destroy();
}
