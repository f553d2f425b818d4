#pragma once

#include "game/combat/flow/CombatFightState.h"

/// One floor of a floating island, against its boss.
class CombatFlyIslandState final : public CombatFightState {
 public:
  explicit CombatFlyIslandState(CombatMain& combatMain);

  /// For the ready mode too.
  static Param makeParam(int flyislandId, int floor) { return {{"fly_island_id", flyislandId}, {"floor", floor}}; }

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;

  int _flyIslandId = 0;
};
