/*
 * Supplies CombatFightState's steps for a promotion fight. The grade from the parameters picks the
 * enemies and, once the scene stands, the title of the enemy's HUD. The base runs the fight in
 * between, and its callbacks carry on from the report to the result popup or out after an error.
 */
#include "game/combat/flow/CombatCaptainPromoteState.h"

#include "game/combat/flow/CombatLobbyMain.h"
#include "game/data/captain/CaptainTables.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CaptainLogic.h"

CombatCaptainPromoteState::CombatCaptainPromoteState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::CaptainPromote, CombatType::GroundBattle) {}

CombatFightState::Plan CombatCaptainPromoteState::MakePlan(const Param& param) {
  // Kept in a member because Present gets no parameters; MakePlan runs first, so the grade is set
  // by then.
  challangeGrade = param.get<int>("grade");
  return {.stageType = StageType::Souldungeon,
          .hud = BattleInfoType::PromoteBattle,
          .party = PartyType::CaptainPromote,
          .enemies = CaptainDataSet::GetPromoteBattleModel(challangeGrade)->MakePromoteBattleEnemyInfo(),
          .field = "field/field_temple.prefab",
          .music = "bgm_souldungeon_battle",
          .event = "log_game_mode_promote_combat",
          .page = UI::Type::CaptainPromoteBattle,
          .overlay = Overlays::Type::CommonWhite,
          .camera = CamMode::Arena,
          .leadTime = 1,
          .introTime = 2,
          .stanceTime = 1};
}

void CombatCaptainPromoteState::Present() {
  ShowEnemyHud(BattleInfoType::PromoteBattle, CaptainDataSet::PromoteBattleTitle(challangeGrade));
}

void CombatCaptainPromoteState::Report(bool isWin) {
  // The report names the battle by the id in the player's captain data, not by the grade that was
  // fought for.
  CaptainLogic::PromoteBattleResult(PlayerDataSet::GetPlayerCaptain()->promote_battle_id, isWin,
                                    resultPopup(UI::Type::BattleResultCaptainPromote, isWin), leaveAfterError());
}

void CombatCaptainPromoteState::Leave() {
  CombatLobbyMain::EnterLobby(CombatLobbyMain::MakeBaseParam(GameMode::CaptainPromoteReady, PartyType::CaptainPromote,
                                                             UI::Type::CaptainPromoteBattle));
}
