#pragma once

#include <memory>

#include "game/combat/flow/CombatFightState.h"

/// A duel with another player's defence party. A skipped one runs unseen and fast, behind the arena's page.
class CombatArenaState final : public CombatFightState {
 public:
  explicit CombatArenaState(CombatMain& combatMain);

  static constexpr auto USE_COMBAT_SKIP = "arena_combat_skip";
  static constexpr double COMBAT_SKIP_SPD = 10;

  static Param MakeTestParam(RefList<CombatUnitInfo> playerUnits, RefList<CombatUnitInfo> enemyUnits) {
    return {{"TestMode", true}, {"player_units", playerUnits}, {"enemy_units", enemyUnits}};
  }

  static bool useCombatSkip();
  /// Nothing in the game calls it.
  static void SetArenaSkip(bool flag);
  /// The way back from the result, of a skipped fight too.
  static void ReturnToLobby();

  void OnBegin(const Param& param) override;
  void OnEnd() override;

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;
  engine::Routine SetUp(Plan plan) override;
  engine::Routine BuildSides(const Plan& plan) override;
  engine::Routine Introduce(const Plan& plan) override;
  engine::Routine PlayUnseen(Plan plan);
  engine::Routine Celebrate(bool isWin);
  void SendResult(bool isWin);

  /// Between the harness's two test players: never skipped, and never reported.
  bool isTestMode = false;
  RefList<CombatUnitInfo> _testParty;
  bool _isSkipped = false;
  /// The touch guard, from the ready state on until the lounge is left, or until the report's answer in a skipped
  /// fight, which the arena's page stays in sight through.
  std::shared_ptr<const void> _veil;
};
