#pragma once

#include "game/combat/flow/CombatFightState.h"
#include "game/combat/flow/CombatReadyState.h"

class GuildBossUnit;
class GuildRaidFieldObject;

/// Lowers the curtain to the boss's roar.
class CombatGuildBossReadyState final : public CombatReadyState {
 public:
  explicit CombatGuildBossReadyState(CombatMain& combatMain);

 private:
  engine::Routine Depart() override;
};

/// The player's share in the guild's fight. Each level that the boss is driven through is one purification, and the
/// server hears of them while the fight goes on.
class CombatGuildBossState final : public CombatFightState {
 public:
  explicit CombatGuildBossState(CombatMain& combatMain);

  void OnEnd() override;

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;
  void StartPlay(StageType stageType) override;
  engine::Routine BattleUpdate();
  void AfterBattleUpdate(bool isCompletePurify);
  void CheckTorchState();
  engine::Routine AfterEnd(bool isCompletePurify);
  Callback<> serverErrorCallback();
  Ref<GuildBossUnit> curBossUnit() const;

  Handle<GuildRaidFieldObject> guildRaidFieldObject;
  bool isTorchActive = false;
};
