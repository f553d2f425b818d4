/*
 * Adds up what each side of a battle deals and takes, per unit and in total. `StartLog` makes one
 * log for each side from the units standing there, the static `Add` calls find the log through the
 * unit's group, and `EndLog` stops the clock. The logs sit in one state for the whole program, so
 * they cover a single battle at a time.
 */
#include "game/combat/rules/CombatLogManager.h"

#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "util/Log.h"

namespace {

struct State {
  OrderedMap<const CombatGroup*, Ref<CombatLogManager>> logDict;
} state;

Ref<CombatLogManager> logOf(const CombatUnit& unit) { return CombatLogManager::getCurLog(unit.unit_group.get()); }

}  // namespace

void CombatLogManager::StartLog(const std::vector<const CombatGroup*>& groupList) {
  // Drops the logs of the battle before; whoever still holds a `Ref` to one can go on reading it.
  state = {};
  for (const auto* group : groupList) state.logDict[group] = makeRef<CombatLogManager>(CombatMain::gameTime(), *group);
}

void CombatLogManager::EndLog() {
  for (const auto& [group, log] : state.logDict) {
    // Set before the figures are worked out, so that each unit's last DPS is measured over the
    // same, final time.
    log->endTime = CombatMain::gameTime();
    for (const auto& entry : log->_units) log->CalcUnitDps(*entry.unit);
  }
}

void CombatLogManager::AddActionLog(const CombatAttackInfo& info) {
  // What a unit does to itself counts as taken but not as dealt, and its critical hits are left
  // out too.
  if (const auto log = logOf(info.attacker); log && &info.attacker != &info.target) {
    log->AddDmg(info.attacker, info.actionAmount);
    if (info.isCrit) ++log->totalCriticalCount;
  }
  if (const auto log = logOf(info.target)) {
    log->AddTanking(info.target, info.actionAmount);
    ++log->totalHitCount;
  }
}

void CombatLogManager::AddSkillCount(const CombatUnit& unit) {
  if (const auto log = logOf(unit)) ++log->totalSkillCount;
}

// The familiar has no entry among the units, so its damage goes to the side's totals alone, and
// the units' sums can be smaller than `totalDealAmount`.
void CombatLogManager::AddFamiliarDmg(const CombatGroup& group, const BBNumber& dmg) {
  if (const auto log = getCurLog(&group)) {
    log->totalFamiliarDealAmount += dmg;
    log->totalDealAmount += dmg;
  }
}

Ref<CombatLogManager> CombatLogManager::getCurLog(const CombatGroup* group) { return valueOr(state.logDict, group); }

BBNumber CombatLogManager::GetCurDps(const CombatUnit& unit) {
  const auto log = logOf(unit);
  return log ? log->CalcUnitDps(unit) : 0;
}

// The list of units is fixed here: one that is created later has no entry.
CombatLogManager::CombatLogManager(double time, const CombatGroup& group)
    : groupType(group.groupType),
      startTime(time),
      _units(mapped(group.m_unitList, [](const auto& unit) { return UnitLog{unit}; })) {}

float CombatLogManager::GetStagePassedTime() const {
  // The floor keeps the first moments from inflating the DPS and rules out a division by 0: 500
  // damage after 0.5 seconds reads as 500, not 1000.
  return std::max(static_cast<float>(endTime.value_or(CombatMain::gameTime()) - startTime), 1.f);
}

BBNumber CombatLogManager::getGroupDps() const { return totalDealAmount / GetStagePassedTime(); }

BBNumber CombatLogManager::CalcUnitDps(const CombatUnit& unit) {
  UnitLog* entry = Find(unit);
  if (!entry) return 0;
  const BBNumber dps = entry->dealt / GetStagePassedTime();
  // The best is known only from the moments at which someone asked; a peak between two calls goes
  // unnoticed.
  entry->maxDps = BBNumber::Max(entry->maxDps, dps);
  return dps;
}

RefList<CombatUnit> CombatLogManager::GetUnitList() const { return mapped(_units, &UnitLog::unit); }

Ref<CombatUnit> CombatLogManager::GetUnit(int heroId) const {
  // The captain's row ids are of another table, and may equal a hero's.
  return firstWhere(GetUnitList(), [&](const auto& unit) {
    return unit->unit_info->m_unitModelId == heroId && !unit->unit_info->isCaptain();
  });
}

Ref<CombatUnit> CombatLogManager::GetCaptainUnit() const {
  return firstWhere(GetUnitList(), [](const auto& unit) { return unit->unit_info->isCaptain(); });
}

BBNumber CombatLogManager::GetDealt(const CombatUnit& unit) const { return Read(unit, &UnitLog::dealt); }
BBNumber CombatLogManager::GetTaken(const CombatUnit& unit) const { return Read(unit, &UnitLog::taken); }

std::pair<int, BBNumber> CombatLogManager::GetBestMaxDeal() const {
  std::pair<int, BBNumber> best;
  for (const auto& entry : _units) {
    // Strictly greater, so of two equal hits the unit listed first keeps the place. Without any
    // damage the id stays 0.
    if (entry.maxDeal > best.second) best = {entry.unit->unit_info->m_unitModelId, entry.maxDeal};
  }
  return best;
}

void CombatLogManager::printLog() const {
  BBNumber dealt;
  std::string blocks;
  for (const auto& entry : _units) {
    // Summed from the units, so the familiar's share is missing here, unlike in `totalDealAmount`.
    dealt += entry.dealt;
    blocks += entry.unit->GetUnitLogData(entry.dealt, entry.taken);
  }
  Log::i(fmt::format("----------[{}] log----------\nTOTAL_ATK|{}\tTOTAL_DMG|{}\n{}", groupType, dealt.toSimpleString(),
                     totalTakningAmount.toSimpleString(), blocks));
}

void CombatLogManager::printSubLog() const {
  Log::i(fmt::format("total skill count : {}\ntotal critical count : {}\ntotal hit count : {}", totalSkillCount,
                     totalCriticalCount, totalHitCount));
}

// Compares the object, not the model id, so a unit that was built anew is not found. The pointer
// stays good because `_units` does not change size after the constructor.
CombatLogManager::UnitLog* CombatLogManager::Find(const CombatUnit& unit) {
  const auto found = std::ranges::find_if(_units, [&](const auto& entry) { return entry.unit.get() == &unit; });
  return found == _units.end() ? nullptr : &*found;
}

BBNumber CombatLogManager::Read(const CombatUnit& unit, BBNumber UnitLog::* figure) const {
  // A unit without an entry gets a default one, whose figures read as 0.
  return firstWhere(_units, [&](const auto& entry) { return entry.unit.get() == &unit; }).*figure;
}

void CombatLogManager::AddDmg(const CombatUnit& unit, const BBNumber& damage) {
  UnitLog* entry = Find(unit);
  // An unlisted unit leaves the side's total untouched as well, so that the total stays the sum of
  // units and familiar.
  if (!entry) return;
  entry->dealt += damage;
  entry->maxDeal = BBNumber::Max(entry->maxDeal, damage);
  totalDealAmount += damage;
}

void CombatLogManager::AddTanking(const CombatUnit& unit, const BBNumber& damage) {
  UnitLog* entry = Find(unit);
  if (!entry) return;
  entry->taken += damage;
  totalTakningAmount += damage;
}
