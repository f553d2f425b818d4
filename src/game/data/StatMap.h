#pragma once

#include "base/BBNumber.h"
#include "base/Containers.h"
#include "game/data/CommonEnum.h"

/// A value for each of some stats. Read one with `valueOr`: a stat without an entry counts as zero.
using StatMap = OrderedMap<StatType, BBNumber>;
/// The same for bonuses that are kept in single precision.
using FloatStatMap = OrderedMap<StatType, float>;

/// Adds `value` to the stat's entry. `None` marks an unused place in a table row and is left out.
inline void addStat(StatMap& stats, StatType type, BBNumber value) {
  if (type != StatType::None) stats[type] = valueOr(stats, type) + value;
}

template <class Value>
void addStats(StatMap& stats, const OrderedMap<StatType, Value>& more) {
  for (const auto& [type, value] : more) addStat(stats, type, value);
}
