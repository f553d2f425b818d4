#pragma once

#include "game/combat/flow/CombatFightState.h"

/// The trial for the captain's next grade, on foot in the temple.
class CombatCaptainPromoteState final : public CombatFightState {
 public:
  explicit CombatCaptainPromoteState(CombatMain& combatMain);

  /// For the ready mode too.
  static Param MakeParam(int grade) { return {{"grade", grade}}; }

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;

  int challangeGrade = 0;
};
