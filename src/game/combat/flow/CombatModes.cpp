/*
 * Fills the battle's state machine when the battle is attached. The stage states, and the contents
 * whose ready state has its own class, are listed by type. For the other contents one helper makes
 * a common ready state from what the fighting state says about itself. The states are handed over
 * as unique pointers, so the machine owns them, and they keep a reference to the battle they
 * serve.
 */
#include "game/combat/flow/CombatModes.h"

#include "game/combat/flow/CombatArenaState.h"
#include "game/combat/flow/CombatCaptainAwakeBattleState.h"
#include "game/combat/flow/CombatCaptainPromoteState.h"
#include "game/combat/flow/CombatEventDungeonState.h"
#include "game/combat/flow/CombatFlyIslandState.h"
#include "game/combat/flow/CombatGVGState.h"
#include "game/combat/flow/CombatGuildBossState.h"
#include "game/combat/flow/CombatMagiciteMineState.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/CombatRaidState.h"
#include "game/combat/flow/CombatSoulDungeonState.h"
#include "game/combat/flow/CombatStageBossState.h"
#include "game/combat/flow/CombatStageState.h"
#include "game/combat/flow/CombatTowerState.h"
#include "game/combat/flow/CombatWastelandState.h"

namespace {

/// Entered only when the game restarts, to end whatever mode was running.
class CombatInitState final : public CombatState {
 public:
  // Overrides nothing, so entering it does only what CombatState does. Its type is Combat, so
  // IsReadyState() is false here.
  explicit CombatInitState(CombatMain& combatMain)
      : CombatState(combatMain, GameMode::None, StateType::Combat, CombatType::VelkorBattle) {}
};

// The fold over the comma makes and adds the states from left to right, in the order of the
// template arguments.
template <class... States>
void addStates(CombatMain& combatMain) {
  (combatMain._fsmSystem.AddState(std::make_unique<States>(combatMain)), ...);
}

/// Adds a content's fighting state, and the ready state that leads to it.
template <class Fight>
void addContents(CombatMain& combatMain, GameMode readyMode, Overlays::Type overlay = Overlays::Type::Common,
                 std::string readyEvent = {}) {
  // Made first because the ready state needs its mode and combat type. For CombatRaidState,
  // RaidReady gets Raid as its target and VelkorBattle as its type, so IsVelkorBattle() answers
  // alike in the lounge and in the fight.
  auto fight = std::make_unique<Fight>(combatMain);
  combatMain._fsmSystem.AddState(std::make_unique<CombatReadyState>(combatMain, readyMode, fight->mode(),
                                                                    fight->combatType, overlay, std::move(readyEvent)));
  // Moved last: the pointer is empty afterwards, and the ready state above still reads from it.
  combatMain._fsmSystem.AddState(std::move(fight));
}

}  // namespace

// A new mode has to be added here, or the machine has no state for it.
void AddCombatStates(CombatMain& combatMain) {
  using Overlay = Overlays::Type;
  addStates<CombatInitState, CombatStageState, CombatStageBossState>(combatMain);
  addStates<CombatTowerReadyState, CombatTowerState>(combatMain);
  addStates<CombatGuildBossReadyState, CombatGuildBossState>(combatMain);
  addContents<CombatArenaState>(combatMain, GameMode::ArenaReady, Overlay::Transparent);
  addContents<CombatFlyIslandState>(combatMain, GameMode::IslandReady, Overlay::Common,
                                    "log_game_mode_flyisland_ready");
  addContents<CombatSoulDungeonState>(combatMain, GameMode::SoulDungeonReady);
  addContents<CombatRaidState>(combatMain, GameMode::RaidReady);
  addContents<CombatCaptainPromoteState>(combatMain, GameMode::CaptainPromoteReady, Overlay::CommonWhite);
  addContents<CombatCaptainAwakeBattleState>(combatMain, GameMode::CaptainAwakeReady, Overlay::CommonWhite);
  addContents<CombatEventDungeonState>(combatMain, GameMode::EventDungeonReady);
  addContents<CombatMagiciteMineState>(combatMain, GameMode::MagiciteReady);
  addContents<CombatWastelandState>(combatMain, GameMode::WastelandReady);
  addContents<CombatGVGState>(combatMain, GameMode::GVGReady);
}
