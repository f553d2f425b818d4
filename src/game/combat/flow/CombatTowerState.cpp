/*
 * Leads the player into the tower and fights the boss of the current floor. The ready state hides
 * the tower's page, plays the flight in the lobby and goes on to the fight under a white cover.
 * The fight takes its enemies and group effects from the player's tower record, reports the boss's
 * remaining health, and returns to the lobby on the tower's page.
 */
#include "game/combat/flow/CombatTowerState.h"

#include "control/ui/UIManager.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatBgManager.h"
#include "game/data/tower/PlayerTower.h"
#include "game/data/tower/TowerModel.h"
#include "game/data_set/TowerDataSet.h"
#include "game/logic/TowerLogic.h"

CombatTowerReadyState::CombatTowerReadyState(CombatMain& combatMain)
    : CombatReadyState(combatMain, GameMode::TowerReady, GameMode::Tower, CombatType::VelkorBattle,
                       Overlays::Type::CommonWhite, "log_game_mode_tower_ready") {}

// The tower's page gives back the touch guard that it raised to start once it is hidden, and the entry holds its own.
engine::Routine CombatTowerReadyState::Depart() {
  // Taken before the page is hidden, so that no touch gets through between the two.
  const auto veil = LoadingManager::holdTransparent();
  UIManager::hide(UI::Type::Tower);
  // Without a lobby there is no flight to show, so the two seconds are saved as well.
  if (!CombatLobbyMain::instance) co_return;
  CombatLobbyMain::instance->lobbyBgManager->PlaySkyTowerEnterAnim();
  co_await engine::seconds(2);
}

CombatTowerState::CombatTowerState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::Tower, CombatType::VelkorBattle) {}

CombatFightState::Plan CombatTowerState::MakePlan(const Param&) {
  const auto playerTower = TowerDataSet::getPlayerTower();
  // The overlay must be the one that the ready state raised, since the fight is what lifts it.
  return {.stageType = StageType::Tower,
          .hud = BattleInfoType::Tower,
          .party = PartyType::Tower,
          .enemies = playerTower->MakeTowerEnemyInfo(),
          .groupEffects = playerTower->GetCombatGroupEffectList(),
          .background = TowerDataSet::TOWER_BG_KEY,
          .music = "bgm_skytower_battle",
          .event = "log_game_mode_tower_combat",
          .overlay = Overlays::Type::CommonWhite};
}

void CombatTowerState::Present() {
  ShowBossHud(TowerDataSet::GetBossModel(boss()->unit_info->m_unitModelId)->GetName());
}

void CombatTowerState::Report(bool isWin) {
  // A win sends 0 as the boss's health. After a loss the health left is sent: a boss beaten down
  // from 1000 to 300 is reported with 300.
  TowerLogic::End(isWin, isWin ? 0 : boss()->GetCurHp(), playerLog()->totalDealAmount,
                  resultPopup(UI::Type::BattleResultTower, isWin), leaveAfterError());
}

void CombatTowerState::Leave() {
  CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(GameMode::TowerReady, PartyType::Tower, UI::Type::Tower));
}
