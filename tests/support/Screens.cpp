#include "support/Screens.h"

#include <cmath>

#include "control/ui/UIBase.h"
#include "engine/core/Clock.h"
#include "engine/ui/Markup.h"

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
  ASSERT_TRUE(point) << node.object().path() << " cannot be tapped";
  ui::Display::tap(*point);
  stepFrames();
}

void shot(std::string_view name) { ui::Display::screenshot(shotsFolder() / fmt::format("{}.png", name)); }

testing::Matcher<std::string> countsDownTo(int64_t end, TimeControl::TimeStrType format) {
  using TimeControl::getRemainTimeStr;
  return testing::AnyOf(testing::EndsWith(getRemainTimeStr(format, end)),
                        testing::EndsWith(getRemainTimeStr(format, end + 1)));
}

int64_t toNextServerSecond(double past) {
  const double serverTime = TimeControl::getCurrentTime().secondsSinceEpoch;
  const double next = std::floor(serverTime) + 1;
  engine::Clock::setWallTime(engine::Clock::wallTime() + next - serverTime + past);
  return static_cast<int64_t>(next);
}
