#pragma once

#include "engine/ui/Widgets.h"

/// A button with looks for "not now" and "too expensive". Neither stops a click: the handler says why it refuses.
class UIButtonUtil : public ui::Button {
 public:
  using Button::Button;

  void EnableSettingActive(bool isEnabled) const { setProperty("available", isEnabled); }
  void SetLackResourceColor(bool isLack) const { setProperty("lacking", isLack); }
};
