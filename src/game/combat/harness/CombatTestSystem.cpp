/*
 * Lets a developer pick a living unit of the running battle, read its values as text and give it a
 * buff put together by hand. SelectGroup only stores the side; SetTargetUnit then chooses the unit
 * from it, and UnitData and AddCustomBuff work on that choice. Changing the side therefore leaves
 * the target as it was until SetTargetUnit runs again.
 */
#include "game/combat/harness/CombatTestSystem.h"

#include "base/Random.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatBuffInfo.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"

namespace {

using enum StatType;

constexpr StatType ShownStats[] = {Atk,        MaxHp,       Def,       Threat,    AtkSpd,       Penetration,
                                   CritProb,   CritMag,     CritRes,   SkillProb, ResistWater,  ResistFire,
                                   ResistWind, ResistEarth, ResistAll, HitDmgDec, ResistDebuff, ResistCC};

}  // namespace

// The defaults fill every field that AddCustomBuff checks, so a buff can be given without any
// editing.
CombatTestSystem::CombatTestSystem() {
  customBuff.buffCategory = CombatBuffModel::BuffCategory::Buff;
  customBuff.buffType = CombatBuffModel::BuffType::Stat;
  customBuff.check_turn = Morvek::CheckTurnType::OnAttack;
  customBuff.effStat = Atk;
  customBuff.effect_value = 1;
  customBuff.duration = 3;
  customBuff.removable = 1;
}

void CombatTestSystem::SelectGroup(int idx) {
  if (idx == 0 || idx == 1) _isEnemySelected = idx == 1;
}

void CombatTestSystem::SetTargetUnit(int idx) {
  const auto& battle = *CombatMain::instance;
  const auto units = (_isEnemySelected ? battle.m_enemyGroup : battle.m_playerGroup)->GetAliveUnitList();
  // With three living units, index 5 or -1 picks the first. An empty side clears the target.
  m_targetUnit = units.empty() ? nullptr : units[idx >= 0 && idx < countOf(units) ? idx : 0].get();
}

std::string CombatTestSystem::UnitData() const {
  // The target may have died since it was chosen, so it is checked at every call.
  if (!m_targetUnit || !m_targetUnit->IsAlive()) return {};
  const CombatUnit& unit = *m_targetUnit;
  const CombatUnitInfo& info = *unit.unit_info;
  std::string lines = fmt::format("{}, level {}, grade {}, awakening {}\nHP {} / {}\n", info.m_unitName, info.m_level,
                                  info.m_unitGrade, info.m_awake, unit.GetCurHp(), unit.GetStat(MaxHp));
  for (const auto type : ShownStats) lines += fmt::format("{}: {}\n", type, unit.GetStatString(type));
  for (const auto& buff : filtered(unit.GetBuffInfoList(), &CombatBuffInfo::IsAvailableBuff)) {
    lines += buff->GetCurrentBuffData();
  }
  // Goes through all stats, not just ShownStats, and leaves out those without buff data.
  for (const auto type : enumValues<StatType>()) {
    if (const auto data = unit.GetBuffStatData(type); !data.empty()) lines += fmt::format("{}\t{}\n", type, data);
  }
  return lines;
}

void CombatTestSystem::AddCustomBuff() {
  // Only a duration of 0 is refused; a negative one passes.
  const bool isComplete = customBuff.buffCategory != CombatBuffModel::BuffCategory::None &&
                          customBuff.buffType != CombatBuffModel::BuffType::None &&
                          customBuff.check_turn != Morvek::CheckTurnType::None && customBuff.duration != 0;
  if (!isComplete || !m_targetUnit) return Log::w("Invalid Value. Checkthisout");
  // Each buff gets a freshly drawn id that its name repeats: 123456 becomes Test_Buff_123456.
  customBuff.id = Random::shared().range(100000, 1000000);
  customBuff.name = fmt::format("Test_Buff_{}", customBuff.id);
  m_targetUnit->ProcBuff(*m_targetUnit, customBuff);
}
