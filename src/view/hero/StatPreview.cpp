#include "view/hero/StatPreview.h"

#include <cmath>

#include "game/combat/rules/CombatUnitInfo.h"

namespace {

/// The figure that a stat's text shows: below the letter units, the whole number that it rounds to, so that a
/// figure and its gain add up to the next figure as the player reads them.
BBNumber asShown(BBNumber value) {
  return value.toDouble() < std::pow(10.0, BBNumber::DMG_CEIL_FACTOR) ? BBNumber(std::round(value.toDouble())) : value;
}

}  // namespace

Ref<CombatUnitInfo> StatPreview::bareUnit(const HeroModel& model, int grade, int awake) {
  return CombatUnitInfo::ofBareHero(model, UnitType::hero, grade, 1, awake, 1);
}

void StatPreview::Build(const CombatUnitInfo& unit) {
  for (const auto& [stat, slot] : _slots) slot->buildStatStr(stat, unit.GetBaseStat(stat).toDmgString());
}

void StatPreview::BuildGain(const CombatUnitInfo& before, const CombatUnitInfo& after) {
  for (const auto& [stat, slot] : _slots) {
    const BBNumber value = after.GetBaseStat(stat);
    const BBNumber gain = asShown(value) - asShown(before.GetBaseStat(stat));
    slot->buildStatStr(stat, fmt::format("{} <color=#AF6B00>(+{})</color>", value.toDmgString(), gain.toDmgString()));
  }
}
