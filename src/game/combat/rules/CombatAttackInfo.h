#pragma once

#include "base/BBNumber.h"
#include "game/data/combat/CombatSkillModel.h"

class CombatUnit;

/// One normal or skill hit. It is made, perhaps adjusted, executed once and dropped, all within one call.
class CombatAttackInfo {
 public:
  /// Rolls the critical hit and asks both units' hooks.
  CombatAttackInfo(CombatUnit& from, CombatUnit& to, CombatSkillEffectModel::EffectType effType, const BBNumber& effNum,
                   bool isSkill);

  /// The damage formula. It may roll an execution, and shows the text of a protection that stops the hit.
  BBNumber Calc();
  void ExecAction();

  CombatUnit& attacker;
  CombatUnit& target;
  /// The base amount at first; the damage once executed.
  BBNumber actionAmount;
  BBNumber effRatio = 1;
  BBNumber attributeRatio = 1;
  BBNumber attackerAdditionalRatio = 1;
  BBNumber targetAdditionalRatio = 1;
  BBNumber lifeStealRatio;
  /// The share of the target's defence that counts.
  float targetDefenseRatio = 1;
  float executionProb = 0;
  bool isSkill;
  bool isCrit = false;
  bool isAwakeningAttack;
  bool isIgnorePetrification;
  bool isExecution = false;
  bool targetDeadResult = false;

 private:
  void ApplyEffectType(CombatSkillEffectModel::EffectType effType);
  BBNumber AfterDefence(const BBNumber& damage) const;
  BBNumber WithFlatExtras(BBNumber damage) const;
  void ShowDamage();
  void RunHooks();
  void FireHitTriggers();
};
