#include "view/hero/StatPreview.h"

#include "game/combat/rules/CombatUnitInfo.h"

Ref<CombatUnitInfo> StatPreview::bareUnit(const HeroModel& model, int grade, int awake) {
  return CombatUnitInfo::ofBareHero(model, UnitType::hero, grade, 1, awake, 1);
}

void StatPreview::Build(const CombatUnitInfo& unit) {
  for (const auto& [stat, slot] : _slots) slot->buildStatStr(stat, unit.GetBaseStat(stat).toDmgString());
}

void StatPreview::BuildGain(const CombatUnitInfo& before, const CombatUnitInfo& after) {
  for (const auto& [stat, slot] : _slots) {
    const BBNumber value = after.GetBaseStat(stat);
    const BBNumber gain = value - before.GetBaseStat(stat);
    slot->buildStatStr(stat, fmt::format("{} <color=#AF6B00>(+{})</color>", value.toDmgString(), gain.toDmgString()));
  }
}
