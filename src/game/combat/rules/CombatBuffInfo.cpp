/*
 * Counts down the turns of one buff and tells its bearer when it ends. A buff counts as present
 * while at least one turn is left, and the methods test that first, so an ended one stays ended.
 */
#include "game/combat/rules/CombatBuffInfo.h"

#include "game/combat/rules/CombatUnit.h"
#include "game/data_set/SkillDataSet.h"

namespace {

Morvek::CheckTrigger endTriggerOf(CombatBuffModel::BuffCategory category) {
  switch (category) {
    case CombatBuffModel::BuffCategory::Buff:
      return Morvek::CheckTrigger::EndBuff;
    case CombatBuffModel::BuffCategory::Debuff:
      return Morvek::CheckTrigger::EndDebuff;
    case CombatBuffModel::BuffCategory::CC:
      return Morvek::CheckTrigger::EndCC;
    default:
      return Morvek::CheckTrigger::None;
  }
}

}  // namespace

// `duration` keeps the full length while `leftDuration` moves, so 3 turns extended by 2 read as
// 5/3 in the inspector line.
CombatBuffInfo::CombatBuffInfo(const CombatBuffModel& model)
    : typeId(model.type_id),
      duration(model.duration),
      leftDuration(model.duration),
      buffCategory(model.buffCategory),
      buffType(model.buffType),
      turnType(model.check_turn),
      effStat(model.effStat),
      effectValue(model.effect_value),
      removable(model.removable > 0) {}

void CombatBuffInfo::AddBuffCount(int turns) {
  if (IsAvailableBuff()) leftDuration += turns;
}

void CombatBuffInfo::CheckBuffCount(CombatUnit& bearer, bool forceEnd) {
  if (!IsAvailableBuff()) return;
  leftDuration = forceEnd ? 0 : leftDuration - 1;
  // The count is lowered before the trigger fires, so a reaction already finds the buff absent.
  // Going from 1 to 0 fires it; later calls return above.
  if (!IsAvailableBuff() && bearer.IsAlive()) bearer.CheckTriggerAction(endTriggerOf(buffCategory));
}

std::string CombatBuffInfo::GetBuffStatusText() const { return SkillDataSet::GetBuffName(typeId); }

std::string CombatBuffInfo::GetCurrentBuffData() const {
  if (!IsAvailableBuff()) return {};
  return fmt::format("[{}]\t[{}]\t[{}]\t{}\t{}/{}\n", buffCategory, effStat, turnType, buffType, leftDuration,
                     duration);
}
