/*
 * Takes the player from a content's page into its fight in steps: `OnBegin` starts `Prepare`,
 * which waits for `Depart`, raises the cover and hands `Enter` to `CombatMain`. `Enter` empties
 * the enemy side and switches to the fighting mode with the same parameters. A failed step ends in
 * `Abandon`, which goes back to the stages.
 */
#include "game/combat/flow/CombatReadyState.h"

#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "platform/PluginManager.h"

CombatReadyState::CombatReadyState(CombatMain& combatMain, GameMode mode, GameMode fightMode, CombatType combatType,
                                   Overlays::Type overlay, std::string event)
    : CombatState(combatMain, mode, StateType::Ready, combatType),
      _fightMode(fightMode),
      _overlay(overlay),
      _event(std::move(event)) {}

void CombatReadyState::OnBegin(const Param& param) {
  PluginManager::LogEvent(_event);
  run(Prepare(param));
}

engine::Routine CombatReadyState::Depart() { co_return; }

engine::Routine CombatReadyState::Prepare(Param param) {
  co_await Depart();
  // The touch guard covers nothing to wait for: it is held until the fight, which holds its own, has begun, or the
  // state is left.
  const auto veil = isGuard() ? LoadingManager::holdTransparent() : nullptr;
  if (!isGuard()) co_await Overlays::cover(_overlay);
  co_await CombatMain::StartContentsReadyState(Enter(std::move(param)));
}

engine::Routine CombatReadyState::Enter(Param param) {
  co_await engine::endOfFrame();
  combatMain.m_enemyGroup->ResetCombatGroup();
  // The change stops this mode's steps, this routine among them, so it must stay last.
  combatMain.changeFSMState(_fightMode, param);
}

void CombatReadyState::Abandon() {
  if (!isGuard()) Overlays::lift(_overlay);
  combatMain.changeFSMState(GameMode::Stage);
}
