#include "game/combat/flow/CombatModes.h"

#include "game/combat/flow/CombatMain.h"

namespace {

/// Entered only when the game restarts, to end whatever mode was running.
class CombatInitState final : public CombatState {
 public:
  explicit CombatInitState(CombatMain& combatMain)
      : CombatState(combatMain, GameMode::None, StateType::Combat, CombatType::VelkorBattle) {}
};

template <class... States>
void addStates(CombatMain& combatMain) {
  (combatMain._fsmSystem.AddState(std::make_unique<States>(combatMain)), ...);
}

}  // namespace

void AddCombatStates(CombatMain& combatMain) { addStates<CombatInitState>(combatMain); }
