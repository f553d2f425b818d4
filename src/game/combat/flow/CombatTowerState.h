#pragma once

#include "game/combat/flow/CombatFightState.h"
#include "game/combat/flow/CombatReadyState.h"

/// Flies into the tower.
class CombatTowerReadyState final : public CombatReadyState {
 public:
  explicit CombatTowerReadyState(CombatMain& combatMain);

 private:
  engine::Routine Depart() override;
};

/// The player's floor of the tower, whose boss keeps its wounds from one try to the next.
class CombatTowerState final : public CombatFightState {
 public:
  explicit CombatTowerState(CombatMain& combatMain);

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;
};
