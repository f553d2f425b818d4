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
