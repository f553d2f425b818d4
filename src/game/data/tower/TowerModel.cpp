/*
 * Fills the tower's constant, floor, effect and season rows from JSON, and answers from the
 * season's state and closing time whether results are being worked out and how long the season
 * still runs.
 */
#include "game/data/tower/TowerModel.h"

#include "util/Locale.h"
#include "util/TimeControl.h"

void TowerConstModel::setdata(const Json& json) {
  BEAN_FILL(json, max_ticket, ticket_tick, ticket_use, fail_bonus, clear_mail_content_id);
}

void TowerModel::setdata(const Json& json) {
  BEAN_FILL(json, id, boss_id, reward_id);
  read(json, "reward_type", rewardType);
  read(json, "reward_value", rewardValue);
}

void TowerFloorModel::setdata(const Json& json) { BEAN_FILL(json, id, floor, idx, group_effect_id); }

void TowerSeason::setdata(const Json& json) {
  Season::setdata(json);
  BEAN_FILL(json, tower_id);
}

bool TowerSeason::IsCalculating() const {
  // The clock counts as well as the state: once `close_at` is reached this is true, even if
  // `cur_state` still says running.
  return cur_state == SeasonState::calculating || !TimeControl::nowIsBefore(close_at);
}

std::string TowerSeason::getRemainTimeStr() const {
  if (cur_state != SeasonState::running) return {};
  using enum TimeControl::TimeStrType;
  // The day field appears from one full day on; below that the text starts with the hours.
  const auto format = std::get<0>(TimeControl::getRemainTimeValue(close_at)) >= 1 ? d_HH_mm_ss : HH_mm_ss;
  return Locale::get("WORLDMAP.RESETTIME") + " " + TimeControl::getRemainTimeStr(format, close_at);
}
