/*
 * Reads an event boost and converts its factor for display.
 */
#include "game/data/event/EventBoostModel.h"

void EventBoostModel::setdata(const Json& json) {
  BEAN_FILL(json, id, boost_value);
  read(json, "boost_type", boostType);
}

// A factor of 1.5 gives 50; one below 1 gives a negative percentage.
float EventBoostModel::getDisplayValue() const { return (boost_value - 1) * 100; }
