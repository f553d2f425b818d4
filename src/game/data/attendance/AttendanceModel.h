#pragma once

#include <cstdint>
#include <string>

#include "game/data/Bean.h"
#include "game/data/RewardRow.h"

/// A board of daily login rewards. Its own reward is the one for completing it.
struct AttendanceModel : RewardRow {
  NAMED_MEMBER_ENUM(AttendanceType, Newbie, Normal, Event, Target);

  int id = 0;
  std::string info_name;
  AttendanceType type = AttendanceType::Event;
  int period = 0;  // in days
  int64_t start_at = 0;
  int64_t end_at = 0;
  int event_type = 0;  // the artwork; none below 0

  void setdata(const Json& json) override;
};

struct AttendanceItemModel : RewardRow {
  int attendance_id = 0;
  int idx = 0;  // the day, from 1

  void setdata(const Json& json) override;
};

struct PlayerAttendance : Bean {
  int player_id = 0;
  int attendance_id = 0;
  int cur_idx = 0;  // days attended
  int64_t attendance_at = 0;
  int64_t end_at = 0;
  bool is_processed = false;  // the reply that brought this row granted today's reward

  void setdata(const Json& json) override;
};
