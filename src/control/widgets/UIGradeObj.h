#pragma once

#include "engine/ui/Widgets.h"

/// One mark of a grade, such as a star, that is lit or not.
class UIGradeObj : public ui::Widget {
 public:
  UIGradeObj() = default;
  UIGradeObj(ui::Node node) : Widget(std::move(node), "lit") {}

  /// Lights the mark. To hide it, use its `object()`.
  void setActive(bool isLit) const { setProperty("lit", isLit); }
};
