/*
 * Supplies CombatFightState's steps for one awakening stage. The stage's id picks the enemies for
 * the plan, from which the base loads and runs the fight. At the end the outcome and the surviving
 * heroes are sent off with two callbacks, one that shows the result and one that leaves after an
 * error.
 */
#include "game/combat/flow/CombatCaptainAwakeBattleState.h"

#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data/captain/CaptainAwakening.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/logic/CaptainLogic.h"

CombatCaptainAwakeBattleState::CombatCaptainAwakeBattleState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::CaptainAwakeBattle, CombatType::GroundBattle) {}

CombatFightState::Plan CombatCaptainAwakeBattleState::MakePlan(const Param& param) {
  const auto stage = CaptainDataSet::GetAwakenBattleStageModel(param.get<int>("stage_id"));
  // After the lead second and the loading, 2 + 1 = 3 seconds pass between the lifting of the
  // overlay and the start of play.
  return {.stageType = StageType::AwakenBattle,
          .hud = BattleInfoType::AwakenBattle,
          .party = PartyType::CaptainAwaken,
          .enemies = stage->MakeAwakenBattleEnemyInfo(),
          .field = "field/field_temple_awaken.prefab",
          .music = "bgm_souldungeon_battle",
          .event = "log_game_mode_captain_awake_combat",
          .page = UI::Type::CaptainAwakenBattle,
          .overlay = Overlays::Type::CommonWhite,
          .camera = CamMode::Arena,
          .leadTime = 1,
          .introTime = 2,
          .stanceTime = 1};
}

void CombatCaptainAwakeBattleState::Present() { ShowEnemyHud(BattleInfoType::AwakenBattle, ""); }

void CombatCaptainAwakeBattleState::Report(bool isWin) {
  std::vector<int> survivors;
  // Sends model ids, and of heroes only: with three heroes and one other unit standing, three ids
  // go out. The list is empty if no hero is left.
  for (const auto& unit : combatMain.m_playerGroup->GetAliveUnitList()) {
    if (unit->unit_info->isHero()) survivors.push_back(unit->unit_info->m_unitModelId);
  }
  CaptainLogic::AwakenBattleEnd(CaptainDataSet::GetPlayerAwakenBattle()->battle_id, isWin, survivors,
                                resultPopup(UI::Type::BattleResultCaptainAwakenBattle, isWin), leaveAfterError());
}

void CombatCaptainAwakeBattleState::Leave() {
  CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(GameMode::CaptainAwakeReady, PartyType::CaptainAwaken,
                                                             UI::Type::CaptainAwakenBattle));
}
