/*
 * Reads attendance boards, their daily items and a player's progress from JSON; the two rows that
 * carry a reward let RewardRow read its part of the same object first.
 */
#include "game/data/attendance/AttendanceModel.h"

void AttendanceModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, id, info_name, type, period, start_at, end_at, event_type);
}

void AttendanceItemModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, attendance_id, idx);
}

void PlayerAttendance::setdata(const Json& json) {
  BEAN_FILL(json, player_id, attendance_id, cur_idx, attendance_at, end_at, is_processed);
}
