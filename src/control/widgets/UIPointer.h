#pragma once

#include "base/Callback.h"
#include "engine/ui/View.h"

/// The kit's `Pointer`: an arrow at a target, which covers no text or icon around the target, and lies under none, if
/// it can help it. On a screen, it is drawn over the whole of that screen. It stands above, below, right or left of the
/// target, or else just inside its edge in the same order, or else farther out in line with it, where what lies
/// between it and the target counts as covered, since it would seem to point at that, at the first place that stays
/// within the lists around the target and within the popup that holds it, and covers nothing; where there is none, at
/// the place that covers least: the icons that the target holds before the pictures of its card (such as the picture
/// over the card's button), those before the texts that the target holds, those before the icons around, and those
/// before the texts around; where it hides some of the target's own texts, it says so to whoever asked to know
/// (`whenCrowded`). It follows the target, hides while
/// the target is out of sight, and looks for its place again in every frame, since texts come and go. On the kit's
/// `Ring`, it stands round the target instead.
class UIPointer final : public ui::View {
 public:
  using View::View;

  /// From now on, and at once. The arrow keeps clear of `avoid` too, which would be drawn over it.
  void pointAt(ui::Node target, ui::Node avoid = {});
  const ui::Node& target() const { return _target; }
  /// Called whenever the arrow finds no place beside its target that leaves the target's own label and price in
  /// sight: a ring round the target then marks it better.
  void whenCrowded(Callback<> callback) { _whenCrowded = std::move(callback); }

  void onLateUpdate() override;

 private:
  void aim(const engine::Rect& target, const engine::Rect& room);

  ui::Node _target;
  ui::Node _avoid;
  Callback<> _whenCrowded;
};
