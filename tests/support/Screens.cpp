/*
 * Finds widgets by path, taps them through the display and compares the pixels drawn, and pins the
 * clock for checks on countdowns. Whatever takes a path goes through `widget`, which throws when
 * the screen has not been created.
 */
#include "support/Screens.h"

#include <cmath>

#include "base/Containers.h"
#include "control/ui/UIBase.h"
#include "engine/core/Clock.h"
#include "engine/ui/Markup.h"

// Splits at the first slash: "A/b/c" looks for "b/c" under the root of screen A, and "A" alone
// gives the root itself.
ui::Node widget(std::string_view path) {
  const auto slash = path.find('/');
  const UIBase* screen = UIManager::get(parseEnum<UI::Type>(path.substr(0, slash)).value_or(UI::Type::NONE));
  if (!screen) throw Error("The screen of {} has not been created", path);
  return slash == path.npos ? screen->root() : screen->root().child(path.substr(slash + 1));
}

std::string textOf(std::string_view path) { return ui::Markup::plain(ui::Text(widget(path)).get()); }

void tap(const ui::Node& node) {
  ui::Display::reveal(node);
  const auto point = ui::Display::tapPoint(node);
  // A failure here returns from this function alone; the calling test goes on.
  ASSERT_TRUE(point) << node.object().path() << " cannot be tapped";
  ui::Display::tap(*point);
  stepFrames();
}

// `node` must be shown beforehand, and is left shown.
int pointsCovered(const ui::Node& node, const std::vector<engine::Vec2>& points) {
  const auto seen = [&] { return mapped(points, [](engine::Vec2 point) { return ui::Display::pixelAt(point); }); };
  const auto drawn = seen();
  node.setActive(false);
  const auto behind = seen();
  node.setActive(true);
  int covered = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const engine::Color &a = drawn[i], &b = behind[i];
    // Three channels that differ by 0.02 each stay below the threshold; by 0.05 each, they pass
    // it.
    covered += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
  }
  return covered;
}

std::vector<engine::Vec2> sideColumns(const engine::Rect& area, float inset) {
  std::vector<engine::Vec2> points;
  // With x 10, width 100 and inset 3, the columns are 13 and 106.
  for (const float x : {area.x + inset, area.x + area.width - 1 - inset}) {
    for (float y = area.y + 2; y < area.y + area.height - 2; y += 4) points.push_back({x, y});
  }
  return points;
}

void shot(std::string_view name) { ui::Display::screenshot(shotsFolder() / fmt::format("{}.png", name)); }

testing::Matcher<std::string> countsDownTo(int64_t end, TimeControl::TimeStrType format) {
  using TimeControl::getRemainTimeStr;
  // With 59 seconds left, the texts for 59 and for 60 both match.
  return testing::AnyOf(testing::EndsWith(getRemainTimeStr(format, end)),
                        testing::EndsWith(getRemainTimeStr(format, end + 1)));
}

int64_t toNextServerSecond(double past) {
  const double serverTime = TimeControl::getCurrentTime().secondsSinceEpoch;
  // From 100.4 the next second is 101; from exactly 100 it is 101 too.
  const double next = std::floor(serverTime) + 1;
  engine::Clock::setWallTime(engine::Clock::wallTime() + next - serverTime + past);
  return static_cast<int64_t>(next);
}
