#include "view/hero/StatPreview.h"

#include <cmath>

#include "game/combat/rules/CombatUnitInfo.h"

Ref<CombatUnitInfo> StatPreview::bareUnit(const HeroModel& model, int grade, int awake) {
  return CombatUnitInfo::ofBareHero(model, UnitType::hero, grade, 1, awake, 1);
}

BBNumber StatPreview::asShown(BBNumber value) {
  if (BBNumber::IsNaN(value) || BBNumber::IsInfinity(value)) return value;
  value = BBNumber::Rebalance(value);
  if (value.exponent < BBNumber::DMG_CEIL_FACTOR) return std::round(value.toDouble());
  // As the unit texts read it: the digits before the unit, with two decimals.
  const double lead = std::fmod(value.exponent, 3);
  return {std::round(value.significand * std::pow(10.0, lead) * 100) / 100, value.exponent - lead};
}

void StatPreview::Build(const CombatUnitInfo& unit) {
  for (const auto& [stat, slot] : _slots) slot->buildStatStr(stat, unit.GetBaseStat(stat).toDmgString());
}

void StatPreview::BuildGain(const CombatUnitInfo& before, const CombatUnitInfo& after) {
  for (const auto& [stat, slot] : _slots) {
    // The gain is taken between the figures as they read, and the figure before the step stands beside the one after
    // it, so that the tab goes on from the figure that the step's result showed and its next is not read as reached.
    const BBNumber now = asShown(before.GetBaseStat(stat));
    const BBNumber value = asShown(after.GetBaseStat(stat));
    slot->buildStatStr(stat, fmt::format("{} → {} <color=#AF6B00>(+{})</color>", now.toDmgString(), value.toDmgString(),
                                         (value - now).toDmgString()));
  }
}
