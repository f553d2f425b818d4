#include "control/widgets/UIPointer.h"

#include <limits>

#include "engine/system/Application.h"
#include "engine/ui/Display.h"

namespace UIPointer {
namespace {

using engine::Rect;

struct Place {
  std::string_view side;
  bool isInside = false;
};

/// In the order they are tried: beside the target, and then just inside its edges.
constexpr Place Places[] = {{"top"},       {"bottom"},       {"right"},       {"left"},
                            {"top", true}, {"bottom", true}, {"right", true}, {"left", true}};

/// What the arrow sweeps as it bobs there, with the sizes that the layout gives it.
Rect sweptAt(const Place& place, const Rect& target, const ui::Node& pointer) {
  const float size = pointer.number("size");
  const float reach = pointer.number("reach");
  const float gap = place.isInside ? -size : pointer.number("gap");
  // From the target's edge outwards, as far as the arrow bobs.
  const float from = gap, to = gap + size + reach;
  const auto center = target.center();
  if (place.side == "top") return {center.x - size / 2, target.y - to, size, to - from};
  if (place.side == "bottom") return {center.x - size / 2, target.y + target.height + from, size, to - from};
  if (place.side == "left") return {target.x - to, center.y - size / 2, to - from, size};
  return {target.x + target.width + from, center.y - size / 2, to - from, size};
}

bool isOnScreen(const Rect& area) {
  const auto screen = engine::Application::DesignSize;
  return area.x >= 0 && area.y >= 0 && area.x + area.width <= screen.x && area.y + area.height <= screen.y;
}

bool overlaps(const Rect& a, const Rect& b) {
  return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
         std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

}  // namespace

void aim(const ui::Node& pointer, const engine::Rect& target, const ui::Node& except) {
  const auto texts = ui::Display::textsShown(ui::Display::canvas(), except);
  const Place* best = &Places[0];
  auto fewest = std::numeric_limits<std::ptrdiff_t>::max();
  for (const auto& place : Places) {
    const Rect swept = sweptAt(place, target, pointer);
    if (!isOnScreen(swept)) continue;
    const auto covered = std::ranges::count_if(texts, [&](const auto& text) { return overlaps(swept, text.area); });
    if (covered < fewest) std::tie(best, fewest) = std::pair(&place, covered);
    if (covered == 0) break;
  }
  pointer.setProperty("side", std::string(best->side));
  pointer.setProperty("inside", best->isInside);
}

}  // namespace UIPointer
