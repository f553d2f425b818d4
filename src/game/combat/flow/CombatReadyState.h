#pragma once

#include <string>

#include "game/combat/flow/CombatState.h"
#include "game/combat/flow/Overlays.h"

/// The way from a content's page into its fight, once the server has accepted the start: it covers the lounge, and
/// hands its parameters on to the fighting mode, which lifts the cover.
class CombatReadyState : public CombatState {
 public:
  /// `event` is for the analytics.
  CombatReadyState(CombatMain& combatMain, GameMode mode, GameMode fightMode, CombatType combatType,
                   Overlays::Type overlay = Overlays::Type::Common, std::string event = {});

  void OnBegin(const Param& param) override;

 protected:
  /// What is seen or heard before the cover comes down.
  virtual engine::Routine Depart();

 private:
  engine::Routine Prepare(Param param);
  /// Once no stage is being set up.
  engine::Routine Enter(Param param);
  void Abandon() override;
  /// Whether the cover is the touch guard alone, which shows nothing.
  bool isGuard() const { return _overlay == Overlays::Type::Transparent; }

  GameMode _fightMode;
  Overlays::Type _overlay;
  std::string _event;
};
