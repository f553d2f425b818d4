#pragma once

#include "game/combat/flow/CombatFightState.h"

struct ResultItem;

/// A boss of the boss list, fought on the vessel between two stages.
class CombatStageBossState final : public CombatFightState {
 public:
  explicit CombatStageBossState(CombatMain& combatMain);

  static Param MakeParam(int bossId) { return {{"bossId", bossId}}; }

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;
  void AfterClear(RefList<ResultItem> rewardList);
  void AfterDefeat();

  Ref<StageBossModel> _bossModel;
};
