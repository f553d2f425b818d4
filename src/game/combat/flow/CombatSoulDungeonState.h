#pragma once

#include "game/combat/flow/CombatFightState.h"

/// One floor of the soul dungeon, on foot against a hero's ghost. The server hears only of a win.
class CombatSoulDungeonState final : public CombatFightState {
 public:
  explicit CombatSoulDungeonState(CombatMain& combatMain);

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;
};
