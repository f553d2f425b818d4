/*
 * Runs the fight of one mine stage on top of CombatFightState. The plan fetches the player's mine,
 * the presentation builds a boss over the spawned enemies, and the report sends the level which
 * that boss reached. A win ends on two parallel tracks, the report's answer and the collapse of
 * the crystals, which meet in _isReported before the result popup opens.
 */
#include "game/combat/flow/CombatMagiciteMineState.h"

#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/units/LevelingBossUnit.h"
#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/logic/MagiciteMineLogic.h"
#include "util/Locale.h"

CombatMagiciteMineState::CombatMagiciteMineState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::MagiciteCombat, CombatType::GroundBattle) {}

CombatFightState::Plan CombatMagiciteMineState::MakePlan(const Param&) {
  // Present and Report read this later, so the plan has to be made first.
  playerMine = MagiciteMineDataSet::GetPlayerMagiciteMine();
  return {.stageType = StageType::MagiciteMine,
          .hud = BattleInfoType::MagiciteMine,
          .party = PartyType::MagiciteMine,
          .enemies = MagiciteMineDataSet::GetStageModel(playerMine->battle_stage)->MakeMineUnitInfoList(),
          .field = "field/field_magicitemine.prefab",
          .music = "bgm_magicitemine_battle",
          .event = "log_game_mode_magicite_combat",
          .page = UI::Type::MagiciteMine,
          .camera = CamMode::Stage,
          .leadTime = 1,
          .introTime = 1,
          .stanceTime = 2};
}

void CombatMagiciteMineState::Present() {
  const Callback<> DoClear{this, [this] { combatMain.StageClearProc(true); }};
  // Built on the units already in the enemy group, so they have to be spawned before this.
  bossUnit = makeRef<MagiciteMineBossUnit>(*MagiciteMineDataSet::GetStageModel(playerMine->battle_stage),
                                           combatMain.m_enemyGroup->m_unitList, DoClear);
  ShowLevelingBossHud(bossUnit, Locale::get("MAGICITEMINE.MONSTER"), false);
}

void CombatMagiciteMineState::Report(bool isWin) {
  // A true left from an earlier win would let Collapse open the result before the new answer.
  _isReported = false;
  const auto afterEnd =
      isWin ? Callback<>(this, [this] { _isReported = true; }) : resultPopup(UI::Type::MagiciteMineBattleResult, true);
  MagiciteMineLogic::BattleEnd(playerMine->battle_id, bossUnit->curLevel, afterEnd, leaveAfterError());
  if (isWin) run(Collapse());
}

engine::Routine CombatMagiciteMineState::Collapse() {
  // The blow that cleared the dig is still under way.
  co_await engine::endOfFrame();
  for (const auto& crystal : combatMain.m_enemyGroup->GetAliveUnitList()) crystal->DoDie();
  co_await engine::seconds(2);
  // If the answer takes 3 seconds, the popup waits for it; if it takes 1, the 2 seconds above
  // decide.
  co_await engine::until([this] { return _isReported; });
  // resultPopup returns a callback, and the second pair of parentheses calls it.
  resultPopup(UI::Type::MagiciteMineBattleResult, true)();
}

void CombatMagiciteMineState::Leave() {
  CombatLobbyMain::EnterLobby(
      CombatLobbyMain::MakeBaseParam(GameMode::MagiciteReady, PartyType::MagiciteMine, UI::Type::MagiciteMine));
}

void CombatMagiciteMineState::OnEnd() {
  CombatFightState::OnEnd();
  bossUnit = nullptr;
}
