#pragma once

#include "game/combat/flow/CombatFightState.h"

/// One floor of the dungeon event, whose boss falls when it has been driven to the floor's level.
class CombatEventDungeonState final : public CombatFightState {
 public:
  explicit CombatEventDungeonState(CombatMain& combatMain);

  /// For the ready mode too.
  static Param makeParam(int floor) { return {{"floor", floor}}; }

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;

  int _battleId = 0;
  int _eventId = 0;
  int _floor = 0;
};
