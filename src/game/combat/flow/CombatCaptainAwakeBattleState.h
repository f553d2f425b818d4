#pragma once

#include "game/combat/flow/CombatFightState.h"

/// One stage of the captain's awakening trials, where it counts who is left standing.
class CombatCaptainAwakeBattleState final : public CombatFightState {
 public:
  explicit CombatCaptainAwakeBattleState(CombatMain& combatMain);

  /// For the ready mode too.
  static Param MakeParam(int stage) { return {{"stage_id", stage}}; }

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;
};
