#pragma once

#include <type_traits>

#include "engine/ui/Widgets.h"

/// Switches between the looks that a layout defines: any item with a `look`, and perhaps a `lookCount`.
class UITypeSetting : public ui::Widget {
 public:
  UITypeSetting() = default;
  UITypeSetting(ui::Node node) : Widget(std::move(node), "look") {}

  /// A number without a look only logs. False is look 0 and true look 1.
  void active(int id) const;
  template <class E>
    requires std::is_enum_v<E>
  void active(E id) const {
    active(static_cast<int>(id));
  }
  int currentId() const { return static_cast<int>(number("look")); }
};
