#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/shop/ShopModel.h"
#include "game/reward/ResultItem.h"
#include "util/Param.h"

// How to open the popups that ask "how many?".

/// `UI::Type::MultiPay`. It stays open after `confirmCb`, which receives the count: the caller hides it.
struct PopupMultiPayScreen {
  /// The key of the guide's objectives that the confirmed count meets, a `std::vector<MissionModel::Objective>`, for
  /// the guide to point at the Confirm button while it is at one of them; none when absent.
  static constexpr std::string_view GuideGoals = "guide_goals";

  /// `getType` may be `None`, and `endAt` 0. The count starts at one, so that a single Confirm never spends the most.
  static Param MakeParam(ResultItem::Target useType, ResultItem::Target getType, int currentValue, int cost,
                         int maxCount, std::string title, std::string desc, std::string enumText,
                         Callback<int> confirmCb, int64_t endAt = 0) {
    return {{"use_type", useType}, {"get_type", getType},   {"current_value", currentValue},
            {"cost", cost},        {"max_count", maxCount}, {"title", title},
            {"desc", desc},        {"enum_text", enumText}, {"confirm_cb", confirmCb},
            {"end_at", endAt}};
  }
};

/// `UI::Type::PopupMultiPayEventDungeon`.
struct PopupMultiPayEventDungeonScreen {
  static Param MakeParam(Callback<int> confirmCb) { return {{"confirm_cb", confirmCb}}; }
};

/// `UI::Type::MultiPayItem`, which buys several of one shop item.
struct PopupMultiPayItemScreen {
  NAMED_MEMBER_ENUM(PayType, NONE, Token, HolidayEvent, GVG, EventSeasonal, EventDungeon, EventShort);

  static Param MakeTokenParam(ShopTokenModel::ShopTokenType shopTokenType, int shopTokenId) {
    return {{"payType", PayType::Token}, {"shopTokenType", shopTokenType}, {"shopTokenId", shopTokenId}};
  }
  static Param MakeHolidayEventParam(int holidayEventId, int shopId) {
    return {{"payType", PayType::HolidayEvent}, {"holidayEventId", holidayEventId}, {"shopId", shopId}};
  }
  static Param MakeGVGParam(int shopId) { return {{"payType", PayType::GVG}, {"shopId", shopId}}; }
  static Param MakeEventSeasonalParam(int eventSeasonalId, int shopId) {
    return {{"payType", PayType::EventSeasonal}, {"eventSeasonalId", eventSeasonalId}, {"shopId", shopId}};
  }
  static Param MakeEventDungeonParam(int eventDungeonId, int shopId) {
    return {{"payType", PayType::EventDungeon}, {"eventDungeonId", eventDungeonId}, {"shopId", shopId}};
  }
  static Param MakeEventShortParam(int eventShortId, int shopId) {
    return {{"payType", PayType::EventShort}, {"eventShortId", eventShortId}, {"shopId", shopId}};
  }
};
