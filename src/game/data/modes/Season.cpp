/*
 * Reads a season and answers whether it is over or in its last day, from both its state and the
 * clock.
 */
#include "game/data/modes/Season.h"

#include "base/Error.h"
#include "util/TimeControl.h"

void Season::setdata(const Json& json) {
  BEAN_FILL(json, id, start_at, close_at, end_at, state);
  const auto parsed = parseEnum<SeasonState>(state);
  if (!parsed) throw Error("\"state\": \"{}\" is no season state", state);
  cur_state = *parsed;
}

// Measured against end_at, so a running season still counts as open between close_at and end_at.
bool Season::isSeasonClosed() const { return cur_state != SeasonState::running || !TimeControl::nowIsBefore(end_at); }

bool Season::isSeasonRemainDay() const {
  return cur_state == SeasonState::running && TimeControl::getRemainTime(close_at) < TimeControl::DAY_SECONDS;
}
