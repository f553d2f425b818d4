#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "util/Param.h"

struct GameEvent;
struct AttendanceModel;
struct BannerBean;

/// How to open `UI::Type::event_notice`.
struct PopupBannerListScreen {
  static Param makeParam(RefList<BannerBean> bannerList, Callback<> closeCb) {
    return {{"bannerList", bannerList}, {"closeCb", closeCb}};
  }
};

/// How to open `UI::Type::AttendanceNew`, which releases the lock `AttendanceFlow` when it closes.
struct PopupAttendanceNewScreen {
  /// `isReward`: the day's reward has just been granted.
  static Param MakeParam(Ref<AttendanceModel> attendanceModel, bool isReward) {
    return {{"attendance_model", attendanceModel}, {"is_reward", isReward}};
  }
};

/// How to open `UI::Type::EventStamp`.
struct PopupEventStampScreen {
  /// Unless `isView`, it presses the stamp that an ad has just earned.
  static Param MakeParam(bool isView) { return {{"is_view", isView}}; }
};

/// How to open `UI::Type::Event`.
struct PageEventScreen {
  static Param MakeParam(Ref<GameEvent> periodMissionEvent) { return {{"periodMissionEvent", periodMissionEvent}}; }
};

/// How to open `UI::Type::EventGrowthDiary`.
struct PopupEventGrowthDiaryScreen {
  static Param MakeParam(bool isSeasonal) { return {{"is_seasonal", isSeasonal}}; }
};

/// How to open `UI::Type::HotTime`. `closeCb` runs however the popup closes.
struct PopupHotTimeScreen {
  static Param makeParam(Callback<> closeCb) { return {{"close_cb", closeCb}}; }
};

/// How to open `UI::Type::Pass`. `backCb` runs when the player leaves the page by going back, to reopen a popup that
/// led to it.
struct PagePassScreen {
  static Param MakeParam(bool isSeason, int passId, Callback<> backCb = {}) {
    return {{"is_season", isSeason}, {"pass_id", passId}, {"back_cb", std::move(backCb)}};
  }
};
