#pragma once

#include "game/combat/rules/CombatUnit.h"

/// A captain, on either side: the only unit that can attack twice.
class CaptainUnit final : public CombatUnit {
 public:
  void DoNormalAttack() override;
  void DoDie() override { DieWithAnimation(); }
};
