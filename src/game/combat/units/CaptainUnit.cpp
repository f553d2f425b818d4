/*
 * With double attack on, one roll decides whether the base attack runs twice.
 */
#include "game/combat/units/CaptainUnit.h"

#include "util/ZUtil.h"

void CaptainUnit::DoNormalAttack() {
  if (isDoubleAttack && ZUtil::isHit(doubleAttackProb)) CombatUnit::DoNormalAttack();
  CombatUnit::DoNormalAttack();
}
