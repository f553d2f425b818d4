#pragma once

#include "base/Callback.h"

namespace AttendanceLogic {

/// Has the server count the day, shows each board that paid, and then calls back.
void attendancePage(Callback<> cb = {}, Callback<> failCb = {});
/// Only reloads the boards.
void loadPage(Callback<> cb);
/// Shows the player's current boards, one after the other.
void showAttendancePopup();
/// Counts the day when a daily reset has passed.
void attendanceNextDay();

}  // namespace AttendanceLogic
