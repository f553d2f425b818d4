#pragma once

#include <string>

#include "game/combat/flow/GameMode.h"
#include "util/FSMSystem.h"

class CombatMain;

/// One game mode of the battle: how its fight is set up, how it ends and what is reported. States live as long as the
/// battle object, so each sets up all that it needs in `OnBegin`.
class CombatState : public FSMState {
 public:
  /// No battle plays in a ready state.
  enum class StateType { Ready, Combat };
  /// On the vessel the party shares its HP and has its familiar.
  enum class CombatType { VelkorBattle, GroundBattle };

  CombatState(CombatMain& combatMain, GameMode mode, StateType stateType, CombatType combatType);

  void OnEnd() override;
  // The two ends of a battle. A test end reports nothing.
  virtual void clear(bool isTestCombatMode);
  virtual void defeat(bool isTestCombatMode);
  /// For the stage mode: starts the player's current stage, with no change of party.
  virtual void RestartFromBase() {}
  /// Does nothing in a mode that has no such switch.
  virtual void SetFastMode(bool flag);

  CombatMain& combatMain;
  const StateType stateType;
  const CombatType combatType;
};

/// The double-speed switch of one mode, which the local store remembers.
namespace FastMode {

/// False for a mode that has no switch.
bool IsOn(GameMode mode);
/// Stores the switch; a battle that is playing changes its pace at once.
void Set(GameMode mode, bool flag);

}  // namespace FastMode
