#pragma once

#include "game/combat/rules/CombatUnitInfo.h"

struct BaseStats;
struct CaptainCombatData;

/// What heroes and the captain have in common when their stats are worked out.
namespace StatSources {

/// Attack to skill chance.
bool isMainStat(StatType type);
/// The resistances that a table row has a column for.
bool isResist(StatType type);
/// The stat whose bonuses raise `type`: attack speed is raised by a ratio of its own.
StatType bonusTypeOf(StatType type);

/// The row's value, the growth bonuses and the bonuses of the whole party. `captain` may be null.
StatInputs gather(StatType type, const BaseStats& row, int level, int grade, int awake, const CombatUnitInfo& unit,
                  const CaptainCombatData* captain);

/// The main stats as the screens show them, with the vessel's bonuses.
StatMap indoorStats(const CombatUnitInfo& unit, const std::function<BBNumber(StatType)>& statOf);

}  // namespace StatSources
