#pragma once

#include "control/ui/UIType.h"
#include "util/Param.h"

/// How to open `UI::Type::BottomMenu`.
struct BottomMenuScreen {
  NAMED_MEMBER_ENUM(BottomMenuType, NONE, Enchant, Engine, Knight, Home, Velkor, Recruit, InApp, VelkorComponent);

  /// With `loadBeforeMenu` it reopens the tab that was open last, and otherwise the home tab.
  static Param MakeParam(bool loadBeforeMenu) { return {{"loadBeforeMenu", loadBeforeMenu}}; }

  /// Opens a tab at once, as far as it is unlocked.
  virtual void onClickBtn(BottomMenuType type) = 0;

 protected:
  ~BottomMenuScreen() = default;
};

/// How to call `UI::Type::StageMain`.
struct StageMainScreen {
  /// For `Worldmap`, does what the world-map button does.
  virtual void OnClickBtn(UI::Type type) = 0;

 protected:
  ~StageMainScreen() = default;
};
