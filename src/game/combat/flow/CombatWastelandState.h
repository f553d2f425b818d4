#pragma once

#include "game/combat/flow/CombatFightState.h"

class WastelandBossController;

/// A run for damage against the steel golem, which never falls. It always shows as a win.
class CombatWastelandState final : public CombatFightState {
 public:
  explicit CombatWastelandState(CombatMain& combatMain);

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;
  WastelandBossController& golem() const;
};
