#include "control/widgets/UIPointer.h"

#include <optional>

#include "control/ui/UIBase.h"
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

/// What a place covers, the worst first: the texts and plates around the target, the icons around it, and what the
/// target holds, which the arrow may cover where there is no room around, as on a tab of the menu.
struct Cost {
  int others = 0;
  int icons = 0;
  int own = 0;

  auto operator<=>(const Cost&) const = default;
};

bool overlaps(const Rect& a, const Rect& b) {
  return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
         std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

}  // namespace

void UIPointer::pointAt(ui::Node target, ui::Node avoid) {
  _target = std::move(target);
  _avoid = std::move(avoid);
  // Drawn last on its screen, so that nothing of the screen hides it, such as the tab beside a tab.
  if (auto* screen = root().object().parent()->getInParents<UIBase>()) root().object().setParent(screen->object());
  onLateUpdate();
}

void UIPointer::onLateUpdate() {
  // Out of sight with its target, such as a row scrolled away or a tab's page left.
  const Rect room = _target && _target.isShown() ? ui::Display::drawableArea(_target) : Rect{};
  const bool isSeen = room.contains(_target ? _target.bounds().center() : engine::Vec2{});
  root().setAlpha(isSeen ? 1 : 0);
  if (!isSeen) return;
  const Rect bounds = _target.bounds();
  root().setSize({bounds.width, bounds.height});
  root().centerOn(bounds.center());
  aim(bounds, room);
}

void UIPointer::aim(const Rect& target, const Rect& room) {
  // What is drawn under the arrow is hidden by it, and what is drawn over it, such as the menu over a tab's screen,
  // hides it.
  const auto marks = ui::Display::marksAround(ui::Display::canvas(), root());
  const auto avoided = _avoid && _avoid.isShown() ? std::optional(_avoid.bounds()) : std::nullopt;
  const auto costAt = [&](const Rect& swept) {
    Cost cost{.others = avoided && overlaps(swept, *avoided) ? 1 : 0};
    for (const auto& mark : marks) {
      if (!overlaps(swept, mark.area)) continue;
      ++(ui::Display::holds(target, mark.area) ? cost.own : mark.isIcon ? cost.icons : cost.others);
    }
    return cost;
  };
  const Place* best = &Places[0];
  std::optional<Cost> least;
  for (const auto& place : Places) {
    const Rect swept = sweptAt(place, target, root());
    if (!ui::Display::holds(room, swept)) continue;
    const Cost cost = costAt(swept);
    if (!least || cost < *least) std::tie(best, least) = std::pair(&place, cost);
    if (cost == Cost{}) break;
  }
  root().setProperty("side", std::string(best->side));
  root().setProperty("inside", best->isInside);
}
