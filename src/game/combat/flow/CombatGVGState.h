#pragma once

#include "game/combat/flow/CombatFightState.h"

/// One battle on a floor of the floor battles: the floor's boss against the floor party, within the time limit. The
/// share of the boss's health taken decides the level reached.
class CombatGVGState final : public CombatFightState {
 public:
  explicit CombatGVGState(CombatMain& combatMain);

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;
};
