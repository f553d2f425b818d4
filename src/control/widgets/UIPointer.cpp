#include "control/widgets/UIPointer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "control/ui/Notices.h"
#include "control/ui/UIBase.h"
#include "engine/ui/Display.h"

namespace {

using engine::Rect;

struct Place {
  std::string_view side;
  bool isInside = false;
  float distance = 0;  // beyond the layout's gap, outside
};

constexpr std::string_view Sides[] = {"top", "bottom", "right", "left"};
/// How far out the arrow may stand where the room beside the target is taken, in steps of this, in pixels.
constexpr int FarSteps = 40;
constexpr float FarStep = 4;

/// In the order they are tried: beside the target, just inside its edges, and then ever farther out.
std::vector<Place> places() {
  std::vector<Place> tried;
  for (const bool isInside : {false, true}) {
    for (const auto side : Sides) tried.push_back({side, isInside});
  }
  for (int step = 1; step <= FarSteps; ++step) {
    for (const auto side : Sides) tried.push_back({side, false, step * FarStep});
  }
  return tried;
}

/// What the arrow sweeps as it bobs there, with the sizes that the layout gives it; with `withLane`, also what lies
/// between it and its target, which the arrow would seem to point at.
Rect sweptAt(const Place& place, const Rect& target, const ui::Node& pointer, bool withLane = false) {
  const float size = pointer.number("size");
  const float reach = pointer.number("reach");
  const float gap = place.isInside ? -size : pointer.number("gap") + place.distance;
  // From the target's edge outwards, as far as the arrow bobs.
  const float from = withLane && !place.isInside ? pointer.number("gap") : gap, to = gap + size + reach;
  const auto center = target.center();
  if (place.side == "top") return {center.x - size / 2, target.y - to, size, to - from};
  if (place.side == "bottom") return {center.x - size / 2, target.y + target.height + from, size, to - from};
  if (place.side == "left") return {target.x - to, center.y - size / 2, to - from, size};
  return {target.x + target.width + from, center.y - size / 2, to - from, size};
}

/// What a place covers, the worst first: the texts and plates around the target, the icons around it, the texts that
/// the target holds (its label, its price), the pictures of the card that holds the target, and the icons that the
/// target holds, which the arrow may cover where there is no room around, as on a tab of the menu.
struct Cost {
  int others = 0;
  int icons = 0;
  int ownTexts = 0;  // in pixels hidden
  int cardIcons = 0;
  int ownIcons = 0;

  auto operator<=>(const Cost&) const = default;
};

bool overlaps(const Rect& a, const Rect& b) {
  return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
         std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

Rect intersection(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

/// The parchment of the popup around the target, within its rim, where the arrow stays: beyond it lies the dim. Empty
/// on a page.
std::optional<Rect> popupFrameAround(const ui::Node& target) {
  for (engine::Object* above = target.object().parent(); above; above = above->parent()) {
    if (above->name != "dialogFrame") continue;
    const ui::Node frame(*above);
    const Rect area = frame.bounds();
    const float rim = frame.number("rimWidth") + frame.number("outlineWidth");
    return Rect{area.x + rim, area.y + rim, area.width - 2 * rim, area.height - 2 * rim};
  }
  return std::nullopt;
}

/// Where the card, row or slot that holds the target stands; empty when the target lies on a screen of its own, or in
/// a part of one as big as half of `room`, which is no card.
std::optional<Rect> cardAround(const ui::Node& target, const Rect& room) {
  const auto* holder = target.object().parent() ? target.object().parent()->getInParents<ui::View>() : nullptr;
  if (!holder || dynamic_cast<const UIBase*>(holder)) return std::nullopt;
  const Rect card = holder->root().bounds();
  if (card.width * card.height * 2 > room.width * room.height) return std::nullopt;
  return card;
}

/// Whether its own screen draws something over its middle, such as a sheet and its dim over a page's buttons. A popup
/// over the screen hides the arrow with it, which lies on the target's screen.
bool isHiddenOnItsScreen(const ui::Node& target) {
  const auto* screen = target.object().getInParents<UIBase>();
  return screen && ui::Display::isHiddenAt(screen->root(), target, target.bounds().center());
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
  // Out of sight with its target, such as a row scrolled away, a tab's page left or a sheet drawn over it.
  Rect room = _target && _target.isShown() ? ui::Display::drawableArea(_target) : Rect{};
  if (const auto frame = _target && _target.isShown() ? popupFrameAround(_target) : std::nullopt)
    room = intersection(room, *frame);
  const bool isSeen =
      room.contains(_target ? _target.bounds().center() : engine::Vec2{}) && !isHiddenOnItsScreen(_target);
  root().setAlpha(isSeen ? 1 : 0);
  if (!isSeen) return;
  const Rect bounds = _target.bounds();
  root().setSize({bounds.width, bounds.height});
  root().centerOn(bounds.center());
  if (root().item().has("surrounds")) return UIManager::keepToastsClearOf(bounds);
  aim(bounds, room);
}

void UIPointer::aim(const Rect& target, const Rect& room) {
  // What is drawn under the arrow is hidden by it, and what is drawn over it, such as the menu over a tab's screen,
  // hides it.
  const auto marks = ui::Display::marksAround(ui::Display::canvas(), root());
  const auto avoided = _avoid && _avoid.isShown() ? std::optional(_avoid.bounds()) : std::nullopt;
  const auto card = cardAround(_target, room);
  // Over another button the arrow would seem to point at that one.
  std::vector<Rect> buttons;
  if (const auto* screen = _target.object().getInParents<UIBase>()) {
    for (const auto& control : ui::Display::controls(screen->root())) {
      const Rect area = control.isShown() ? control.bounds() : Rect{};
      if (area.width > 0 && !ui::Display::holds(area, target) && !ui::Display::holds(target, area))
        buttons.push_back(area);
    }
  }
  const auto costAt = [&](const Rect& swept) {
    Cost cost{.others = avoided && overlaps(swept, *avoided) ? 1 : 0};
    cost.others +=
        static_cast<int>(std::ranges::count_if(buttons, [&](const Rect& area) { return overlaps(swept, area); }));
    for (const auto& mark : marks) {
      if (!overlaps(swept, mark.area)) continue;
      if (ui::Display::holds(target, mark.area)) {
        // By how much of them it hides, so that the arrow leaves most of the label and the price in sight.
        const Rect hidden = intersection(swept, mark.area);
        mark.isIcon ? ++cost.ownIcons : cost.ownTexts += static_cast<int>(hidden.width * hidden.height);
      } else if (mark.isIcon) {
        ++(card && ui::Display::holds(*card, mark.area) ? cost.cardIcons : cost.icons);
      } else {
        ++cost.others;
      }
    }
    return cost;
  };
  static const std::vector<Place> tried = places();
  const Place* best = &tried.front();
  std::optional<Cost> least;
  for (const auto& place : tried) {
    if (!ui::Display::holds(room, sweptAt(place, target, root()))) continue;
    const Cost cost = costAt(sweptAt(place, target, root(), true));
    if (!least || cost < *least) std::tie(best, least) = std::pair(&place, cost);
    if (cost == Cost{}) break;
  }
  // Only where it would hide some of the target's own label or price, which stay put; what passes around the target,
  // such as a number that floats by, hides under the arrow for a moment.
  if (least && least->ownTexts > 0 && _whenCrowded) _whenCrowded();
  root().setProperty("side", std::string(best->side));
  root().setProperty("inside", best->isInside);
  root().setProperty("distance", best->distance);
  UIManager::keepToastsClearOf(sweptAt(*best, target, root()));
}
