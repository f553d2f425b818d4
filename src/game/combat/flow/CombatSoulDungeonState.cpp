/*
 * Fights the floor that the player's soul dungeon record names: `MakePlan` picks the scene, party
 * and enemies, `Present` puts up the screen of the two sides, and `Report` ends in the result
 * popup. The record is read afresh at each use rather than copied. `Leave` goes back to the lobby,
 * on the dungeon's page.
 */
#include "game/combat/flow/CombatSoulDungeonState.h"

#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/logic/SoulDungeonLogic.h"
#include "game/screens/BattleInfo.h"
#include "game/screens/BattleResult.h"

CombatSoulDungeonState::CombatSoulDungeonState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::SoulDungeon, CombatType::GroundBattle) {}

CombatFightState::Plan CombatSoulDungeonState::MakePlan(const Param&) {
  // The floor comes from the record and not from the parameters, so the record must name it before
  // the fight is planned.
  const auto dungeon = SoulDungeonDataSet::playerSoulDungeon();
  return {.stageType = StageType::Souldungeon,
          .hud = BattleInfoType::Souldungeon,
          .party = PartyType::SoulDungeon,
          .enemies = dungeon->MakeSoulDungeonUnitInfo(dungeon->battle_floor_id),
          .field = SoulDungeonDataSet::SOULDUNGEON_FIELD_KEY,
          .music = "bgm_souldungeon_battle",
          .event = "log_game_mode_souldungeon_combat",
          .page = UI::Type::SoulDungeon,
          .camera = CamMode::Stage,
          .leadTime = 1,
          .introTime = 1,
          .stanceTime = 2};
}

void CombatSoulDungeonState::Present() {
  const auto name = SoulDungeonDataSet::GetName(SoulDungeonDataSet::playerSoulDungeon()->battle_floor_id);
  ShowScreen(UI::Type::SoulDungeonBattleInfo_Enemy,
             UIBattleInfoEnemy_SouldungeonScreen::MakeParam(name, combatMain.m_playerGroup, combatMain.m_enemyGroup,
                                                            GroundBarTime, BarDelay));
}

void CombatSoulDungeonState::Report(bool isWin) {
  // Both outcomes share this: a loss calls it at once, while a win hands it to `Win` as the
  // callback.
  const auto showResult = [this, isWin] {
    ShowResult(UI::Type::BattleResultSoul, PopupBattleResultSoulScreen::MakeParam(isWin, false));
  };
  if (!isWin) return showResult();
  SoulDungeonLogic::Win(SoulDungeonDataSet::playerSoulDungeon()->battle_id, {this, showResult}, leaveAfterError());
}

void CombatSoulDungeonState::Leave() {
  CombatLobbyMain::EnterLobby(
      CombatLobbyMain::MakeBaseParam(GameMode::SoulDungeonReady, PartyType::SoulDungeon, UI::Type::SoulDungeon));
}
