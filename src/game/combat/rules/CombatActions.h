#pragma once

#include "base/BBNumber.h"
#include "game/data/combat/CombatSkillModel.h"

class CombatUnit;

/// The kinds of damage that bypass the damage formula. (`CombatAttackInfo` is the one that goes through it.)
namespace CombatActions {

void Burn(CombatUnit& target, const BBNumber& amount);
/// A share of the target's maximum or current HP, as `type` says.
void TrueDamage(CombatUnit& target, CombatSkillEffectModel::EffectType type, const BBNumber& effNum);
void Reflect(CombatUnit& reflector, CombatUnit& target, const BBNumber& amount);

BBNumber FamiliarStrikeDamage(const CombatUnit& target, const BBNumber& familiarAtk);
/// Nothing protects from it, and nothing saves its victim.
void FamiliarStrike(CombatUnit& familiar, CombatUnit& target, const BBNumber& damage);

// The steps that attacks share with these.

/// Lets the target react to a deadly blow. Returns whether it is still at 0 HP.
bool ConfirmDeadlyDamage(CombatUnit& target);
/// Undying, the HP loss trigger and salvation, in that order. Returns whether the target dies.
bool SettleDeath(CombatUnit& target, bool isDead, bool isExecution, const BBNumber& hpBefore);
BBNumber TorchDamage(const CombatUnit& target);
BBNumber WoundDamage(const CombatUnit& target);

}  // namespace CombatActions
