#pragma once

#include "engine/ui/View.h"

/// The kit's `Pointer`: an arrow at a target, which never covers the target and covers no text drawn under it if it
/// can help it. It stands above, below, right or left of the target, or else just inside its edge in the same order, at
/// the first place that stays within the lists around it and covers no text; where there is none, at the place that
/// covers fewest. It follows the target, and looks for its place again in every frame, since texts come and go.
class UIPointer final : public ui::View {
 public:
  using View::View;

  /// From now on, and at once. The arrow keeps clear of `avoid` too, which would be drawn over it.
  void pointAt(ui::Node target, ui::Node avoid = {});

  void onLateUpdate() override;

 private:
  void aim(const engine::Rect& target);

  ui::Node _target;
  ui::Node _avoid;
};
