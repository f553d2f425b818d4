#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "control/ui/UIType.h"
#include "engine/core/Geometry.h"
#include "util/Param.h"

struct ResultItem;

/// How to open `UI::Type::BottomMenu`.
struct BottomMenuScreen {
  NAMED_MEMBER_ENUM(BottomMenuType, NONE, Enchant, Engine, Knight, Home, Velkor, Recruit, InApp, VelkorComponent);

  /// With `loadBeforeMenu` it reopens the tab that was open last, and otherwise the home tab.
  static Param MakeParam(bool loadBeforeMenu) { return {{"loadBeforeMenu", loadBeforeMenu}}; }

  /// The tab that a screen is; `NONE` for any other screen.
  static BottomMenuType GetBottomMenuType(UI::Type type);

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

/// How to open `UI::Type::ReturnLevelUp`.
struct PopupReturnLevelUpScreen {
  static Param MakeParam(Callback<> closeCb, RefList<ResultItem> rewardList) {
    return {{"closeCb", closeCb}, {"rewardList", rewardList}};
  }
};

/// How to open `UI::Type::BubbleCommon`.
struct UIBubblePopupScreen {
  /// `position` is the point of the display that the bubble speaks of. An empty `option` is left out.
  static Param makeParam(std::string title, std::string desc, std::string option, engine::Vec2 position,
                         Callback<> closeCb = {}) {
    return {{"title", title}, {"desc", desc}, {"option", option}, {"pos", position}, {"close_cb", closeCb}};
  }
};
