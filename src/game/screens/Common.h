#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "game/reward/ResultItem.h"
#include "util/Param.h"

/// How to open `UI::Type::CommonPopup`.
struct PopupCommonScreen {
  NAMED_MEMBER_ENUM(CommonPopupType, Yes, No, YesOrNo, ResultItem);

  /// The button texts default to "confirm" and "cancel".
  static Param makeParam(CommonPopupType popupType, std::string message, Callback<> yesCb = {}, Callback<> noCb = {},
                         std::optional<std::string> yesMsg = {}, std::optional<std::string> noMsg = {}) {
    return {{"popup_type", popupType}, {"message", message}, {"yes_cb", yesCb},
            {"no_cb", noCb},           {"yes_msg", yesMsg},  {"no_msg", noMsg}};
  }

  static Param makeResultItemParam(std::string message, ResultItem::Target target, BBNumber bbAmount,
                                   Callback<> yesCb = {}, Callback<> noCb = {}) {
    return makeParam(CommonPopupType::ResultItem, message, yesCb, noCb)
        .set("target", target)
        .set("bb_amount", bbAmount);
  }
};

/// How to open `UI::Type::CommonPopupPay`. The back key closes it without a callback.
struct PopupCommonPayScreen {
  static Param MakeParam(std::string msg, ResultItem::Target costType, BBNumber currentValue, BBNumber costValue,
                         Callback<> closeCb, Callback<> confirmCb, std::string chanceText = {}) {
    return {{"message", msg},     {"costType", costType},   {"currentValue", currentValue}, {"costValue", costValue},
            {"closeCb", closeCb}, {"confirmCb", confirmCb}, {"chanceText", chanceText}};
  }
};

/// How to open `UI::Type::CommonPopupTitle`.
struct PopupCommonTitleScreen {
  static Param makeParam(std::string title, std::string message, bool useButton = true) {
    return {{"title", title}, {"message", message}, {"use_button", useButton}};
  }
};

/// How to open `UI::Type::CommonPopupChangeText`. It stays open after `confirmCb`: the caller hides it.
struct PopupCommonChangeTextScreen {
  static Param MakeParam(std::string msg, Callback<std::string> confirmCb, std::string inputMsg = {}) {
    return {{"input_msg", inputMsg}, {"msg", msg}, {"confirm_action", confirmCb}};
  }
};
