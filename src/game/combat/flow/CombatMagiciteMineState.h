#pragma once

#include "game/combat/flow/CombatFightState.h"

class MagiciteMineBossUnit;
struct PlayerMagiciteMine;

/// The dig of one mine stage: blows on the crystals drive a hidden boss through its levels. It always shows as a win.
class CombatMagiciteMineState final : public CombatFightState {
 public:
  explicit CombatMagiciteMineState(CombatMain& combatMain);

  void OnEnd() override;

 private:
  Plan MakePlan(const Param& param) override;
  void Present() override;
  void Report(bool isWin) override;
  void Leave() override;
  engine::Routine Collapse();

  Ref<PlayerMagiciteMine> playerMine;
  Ref<MagiciteMineBossUnit> bossUnit;
  bool _isReported = false;
};
