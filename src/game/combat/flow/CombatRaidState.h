#pragma once

#include "game/combat/flow/CombatFightState.h"

/// One attempt on a summoned boss, which has the health that earlier attempts left it.
class CombatRaidState final : public CombatFightState {
 public:
  explicit CombatRaidState(CombatMain& combatMain);

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;
};
