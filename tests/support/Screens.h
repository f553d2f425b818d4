#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "control/ui/UIManager.h"
#include "engine/ui/Display.h"
#include "support/Testing.h"
#include "util/TimeControl.h"

/// The widget at "SCREEN/WIDGET", where SCREEN is the name of a `UI::Type`. Throws `Error` when there is none.
ui::Node widget(std::string_view path);
/// Without markup.
std::string textOf(std::string_view path);
/// Real pointer events, then a frame. Fails the test when the widget is hidden or covered.
void tap(const ui::Node& node);
inline void tap(std::string_view path) { tap(widget(path)); }
/// Matches a countdown's text that ends in the time left to `end`, as of its last tick, which may be up to a second
/// ago.
testing::Matcher<std::string> countsDownTo(int64_t end,
                                           TimeControl::TimeStrType format = TimeControl::TimeStrType::HH_mm_ss);
/// Moves the clock on to `past` seconds into the next whole second of the server's time, or before it when negative,
/// and returns that second: a moment pinned to the second, with the frames of a step or two to spare.
int64_t toNextServerSecond(double past = 0.001);
/// Writes <name>.png into the `shotsFolder`.
void shot(std::string_view name);
/// How many of `points` that `node` covers: those drawn otherwise with it shown than with it hidden.
int pointsCovered(const ui::Node& node, const std::vector<engine::Vec2>& points);
/// Points down the columns just inside the two sides of `area`, `inset` pixels in, every four pixels.
std::vector<engine::Vec2> sideColumns(const engine::Rect& area, float inset);
/// Whether two areas share more than an edge.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
/// Whether `node` lies on a popup's parchment: within its "dialogFrame", inside the frame's rim.
inline bool isOnParchment(const ui::Node& node, const ui::Node& frame) {
  const engine::Rect area = frame.bounds();
  const float rim = frame.number("rimWidth") + frame.number("outlineWidth");
  return ui::Display::holds({area.x + rim, area.y + rim, area.width - 2 * rim, area.height - 2 * rim}, node.bounds());
}
