/*
 * Fills the period mission tables' rows and the player's progress from JSON, and works out which
 * day of a mission the player has reached. Rows with a reward pass the JSON to their base as well,
 * or the reward would stay unread.
 */
#include "game/data/mission/PeriodMissionModel.h"

#include <algorithm>

#include "game/data_set/PeriodMissionDataSet.h"
#include "util/TimeControl.h"

void PeriodMissionModel::setdata(const Json& json) {
  BEAN_FILL(json, id, end_day, period_day, title_locale_key, desc_locale_key, icon_file_name, end_at);
}

void PeriodMissionDetailModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, period_mission_id, day, id, objective, objective_value, reward_score);
}

void PeriodMissionScoreModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, period_mission_id, id, score);
}

void PlayerPeriodMission::setdata(const Json& json) {
  PlayerEventContent::setdata(json);
  BEAN_FILL(json, period_mission_id, score, get_score_id);
}

int PlayerPeriodMission::GetCurrentDay() const {
  // Integer division drops the part day: one second short of DAY_SECONDS gives 0, hence day 1.
  const int64_t elapsedDays = (TimeControl::getCurrentServerTime() - start_at) / TimeControl::DAY_SECONDS;
  // Capped while still 64-bit, so a start long past gives MAX_DAY.
  return static_cast<int>(std::min<int64_t>(elapsedDays + 1, PeriodMissionDataSet::MAX_DAY));
}

void PlayerPeriodMissionDetail::setdata(const Json& json) { BEAN_FILL(json, period_mission_id, day, detail_id, state); }

void PlayerPeriodMissionCount::setdata(const Json& json) { BEAN_FILL(json, period_mission_id, objective, count); }
