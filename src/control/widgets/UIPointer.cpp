#include "control/widgets/UIPointer.h"

#include <limits>
#include <optional>

#include "engine/ui/Display.h"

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

bool isWithin(const Rect& area, const Rect& room) {
  return area.x >= room.x && area.y >= room.y && area.x + area.width <= room.x + room.width &&
         area.y + area.height <= room.y + room.height;
}

bool overlaps(const Rect& a, const Rect& b) {
  return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
         std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

}  // namespace

void UIPointer::pointAt(ui::Node target, ui::Node avoid) {
  _target = std::move(target);
  _avoid = std::move(avoid);
  onLateUpdate();
}

void UIPointer::onLateUpdate() {
  if (!_target) return;
  const Rect bounds = _target.bounds();
  root().setSize({bounds.width, bounds.height});
  root().centerOn(bounds.center());
  aim(bounds);
}

void UIPointer::aim(const Rect& target) {
  // Texts drawn over the arrow hide it rather than the other way round.
  const auto texts = ui::Display::textsShown(ui::Display::canvas(), root());
  const auto avoided = _avoid && _avoid.isShown() ? std::optional(_avoid.bounds()) : std::nullopt;
  // A list that holds the arrow would cut it off at its edges.
  const Rect room = ui::Display::drawableArea(root());
  const Place* best = &Places[0];
  auto fewest = std::numeric_limits<std::ptrdiff_t>::max();
  for (const auto& place : Places) {
    const Rect swept = sweptAt(place, target, root());
    if (!isWithin(swept, room)) continue;
    const auto covered = std::ranges::count_if(texts, [&](const auto& text) { return overlaps(swept, text.area); }) +
                         (avoided && overlaps(swept, *avoided) ? 1 : 0);
    if (covered < fewest) std::tie(best, fewest) = std::pair(&place, covered);
    if (covered == 0) break;
  }
  root().setProperty("side", std::string(best->side));
  root().setProperty("inside", best->isInside);
}
