#pragma once

#include <string>

#include "base/BBNumber.h"
#include "base/Ref.h"
#include "game/data/CommonEnum.h"

class CombatFamiliar;
class CombatGroup;
class CombatUnit;

/// Questions that many rules ask.
namespace CombatManager {

bool CheckConditionSatisfy(const CombatUnit& target, Morvek::CondType cond);
/// Empty, with a warning, for a key that names no target rule.
RefList<CombatUnit> getSkillTargetList(CombatUnit& caster, const std::string& targetKey);
/// The damage factor from the target's resistance to the attacker's element.
BBNumber GetAttributeCompatibilityRatio(const CombatUnit& attacker, const CombatUnit& target);
/// Whether the strike took place.
bool DoFamiliarAttack(CombatGroup& atkGroup, CombatFamiliar& familiar, CombatUnit* target);

}  // namespace CombatManager
