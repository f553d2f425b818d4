#pragma once

#include "util/Param.h"

/// How to open `UI::Type::BottomMenu`.
struct BottomMenuScreen {
  /// With `loadBeforeMenu` it reopens the tab that was open last, and otherwise the home tab.
  static Param MakeParam(bool loadBeforeMenu) { return {{"loadBeforeMenu", loadBeforeMenu}}; }
};
