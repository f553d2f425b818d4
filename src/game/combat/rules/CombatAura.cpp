#include "game/combat/rules/CombatAura.h"

#include <bit>
#include <cmath>
#include <set>

#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatManager.h"
#include "game/combat/rules/CombatUnit.h"
#include "util/ZUtil.h"

namespace {

using Morvek::Attribute;
using Morvek::Role;

/// Whether `ally` gives a stack to an aura that counts allies; nothing for the other kinds.
std::optional<bool> countsAlly(AuraStackType type, const CombatUnitInfo& ally, const CombatUnitInfo& owner) {
  switch (type) {
    case AuraStackType::AllyCount:
      return true;
    case AuraStackType::AllyWaterCount:
      return ally.m_unitAttribute == Attribute::Water;
    case AuraStackType::AllyFireCount:
      return ally.m_unitAttribute == Attribute::Fire;
    case AuraStackType::AllyWindCount:
      return ally.m_unitAttribute == Attribute::Wind;
    case AuraStackType::AllyEarthCount:
      return ally.m_unitAttribute == Attribute::Earth;
    case AuraStackType::AllySameAttributeCount:
      return ally.m_unitAttribute == owner.m_unitAttribute;
    case AuraStackType::AllyMeleeDealerCount:
      return ally.m_unitRole == Role::MeleeDealer;
    case AuraStackType::AllyRangeDealerCount:
      return ally.m_unitRole == Role::RangeDealer;
    case AuraStackType::AllyTankerCount:
      return ally.m_unitRole == Role::Tanker;
    case AuraStackType::AllySupporterCount:
      return ally.m_unitRole == Role::Supporter;
    case AuraStackType::SerelCustom:
      return ally.m_unitRole == Role::Tanker || ally.m_unitRole == Role::Supporter;
    default:
      return std::nullopt;
  }
}

}  // namespace

CombatAura::CombatAura(CombatUnit& owner, const CombatEffectAura& aura)
    : statType(aura.statType),
      statAmount(aura.value),
      stackType(aura.stackType),
      maxStack(aura.maxStack),
      checkCond(aura.condType),
      stackTrigger(aura.stackTrigger),
      prob(aura.prob) {
  curStack = Capped(CountInitialStacks(owner));
  InitTarget(owner, aura.targetKey);
}

CombatAura::CombatAura(CombatUnit& familiar, const std::string& target, StatType statType, float statValue, int stack)
    : auraTier(FamiliarTier), statType(statType), statAmount(statValue), curStack(stack), maxStack(stack) {
  InitTarget(familiar, target);
}

void CombatAura::AddAuraStack() {
  if ((maxStack == Unlimited || curStack < maxStack) && ZUtil::isHit(prob)) ++curStack;
}

void CombatAura::RemoveAuraStack() {
  if (curStack > 0) --curStack;
}

BBNumber CombatAura::GetAuraStat(const CombatUnit& unit) const {
  if (!isTarget(unit)) return BBNumber::Zero;
  // A condition on HP or on a stat reads the live stats, which ask this aura again.
  if (std::exchange(_isBeingRead, true)) return BBNumber::Zero;
  const double stacks = CombatManager::CheckConditionSatisfy(unit, checkCond) ? CountStacks(unit) : 0;
  _isBeingRead = false;
  // No stacks make nothing, as any amount times none does; the attackers ask for their auras in every frame, and the
  // stacks seldom change between two asks, so the last product stands while they and the amount stay as they were.
  if (stacks == 0) return BBNumber::Zero;
  if (!_lastStat.isOf(statAmount, stacks)) _lastStat = {statAmount, stacks, statAmount * stacks, true};
  return _lastStat.stat;
}

bool CombatAura::LastStat::isOf(const BBNumber& amount, double count) const {
  // Bit for bit, so that an amount that compares equal in other bits, or one that is not a number, works it out anew.
  return isKnown && std::bit_cast<uint64_t>(stacks) == std::bit_cast<uint64_t>(count) &&
         std::bit_cast<uint64_t>(perStack.significand) == std::bit_cast<uint64_t>(amount.significand) &&
         std::bit_cast<uint64_t>(perStack.exponent) == std::bit_cast<uint64_t>(amount.exponent);
}

bool CombatAura::isTarget(const CombatUnit& unit) const {
  // The targets were all alive together, so the first at the unit's place is the unit itself, if it was one, and a
  // handle of one that has gone to a unit made there since is empty.
  const auto place = std::ranges::find(_targetPlaces, &unit);  // as `IsAimedAt` finds it
  return place != _targetPlaces.end() && targetList[place - _targetPlaces.begin()] == &unit;
}

int CombatAura::Capped(int stacks) const { return maxStack == Unlimited ? stacks : std::min(stacks, maxStack); }

int CombatAura::CountInitialStacks(const CombatUnit& owner) const {
  const CombatUnitInfo& info = *owner.unit_info;
  const auto& side = owner.unit_group->m_unitList;
  if (stackType == StackType::GradeAwakenCount) return info.m_unitGrade + info.m_awake;
  if (stackType == StackType::AllyAttributeCount) {
    std::set<Attribute> attributes;
    for (const auto& unit : side) attributes.insert(unit->unit_info->m_unitAttribute);
    return countOf(attributes);
  }
  if (!countsAlly(stackType, info, info).has_value()) return maxStack == 1 ? 1 : 0;
  return static_cast<int>(std::ranges::count_if(
      side, [&](const auto& ally) { return ally.get() != &owner && *countsAlly(stackType, *ally->unit_info, info); }));
}

double CombatAura::CountStacks(const CombatUnit& unit) const {
  switch (stackType) {
    case StackType::BuffDebuffCount:
      return Capped(unit.GetBuffCount() + unit.GetDebuffCount());
    case StackType::BuffCount:
      return Capped(unit.GetBuffCount());
    case StackType::DebuffCount:
      return Capped(unit.GetDebuffCount());
    case StackType::LostHpRatio_2:
      return std::min((1 - unit.GetCurHpRatio()) * 50, 50.f);
    case StackType::LeftHpRatio_2:
      return std::min(std::floor(std::floor(unit.GetCurHpRatio() * 100) / 2), 50.f);
    default:
      return curStack;
  }
}

void CombatAura::InitTarget(CombatUnit& owner, const std::string& targetKey) {
  for (const auto& unit : CombatManager::getSkillTargetList(owner, targetKey)) {
    targetList.emplace_back(unit.get());
    _targetPlaces.push_back(unit.get());
  }
}
