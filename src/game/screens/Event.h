#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "util/Param.h"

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
