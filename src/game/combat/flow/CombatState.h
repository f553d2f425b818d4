#pragma once

#include <string>

#include "base/Tracked.h"
#include "engine/core/Routine.h"
#include "game/combat/flow/GameMode.h"
#include "util/FSMSystem.h"

class CombatMain;

/// One game mode of the battle: how its fight is set up, how it ends and what is reported. States live as long as the
/// battle object, so each sets up all that it needs in `OnBegin`.
class CombatState : public FSMState, public Tracked {
 public:
  /// No battle plays in a ready state.
  enum class StateType { Ready, Combat };
  /// On the vessel the party shares its HP and has its familiar.
  enum class CombatType { VelkorBattle, GroundBattle };

  CombatState(CombatMain& combatMain, GameMode mode, StateType stateType, CombatType combatType);

  GameMode mode() const { return static_cast<GameMode>(state); }
  void OnEnd() override;
  // The two ends of a battle. A test end reports nothing.
  virtual void clear(bool isTestCombatMode);
  virtual void defeat(bool isTestCombatMode);
  /// Does nothing in a mode that has no such switch.
  virtual void SetFastMode(bool flag);

  CombatMain& combatMain;
  const StateType stateType;
  const CombatType combatType;

 protected:
  bool isCurrent() const;

  /// Runs a step of this mode, which ends with the mode at the latest. Its failure is logged and leads to `Abandon`.
  void run(engine::Routine step);
  /// Also empties a side that a step has left half built.
  void stopSteps();
  /// Gets the player out of a battle that cannot go on.
  virtual void Abandon() {}

 private:
  engine::Routine underNet(engine::Routine step);

  engine::RoutineHost _steps;
};

/// The double-speed switch of one mode, which the local store remembers.
namespace FastMode {

/// False for a mode that has no switch.
bool IsOn(GameMode mode);
/// Stores the switch; a battle that is playing changes its pace at once.
void Set(GameMode mode, bool flag);

}  // namespace FastMode
