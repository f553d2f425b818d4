/*
 * Runs the fight with one boss of the stage list and reports it to the server. `MakePlan` looks up
 * the boss and keeps its model in `_bossModel`, which `Present` and `AfterClear` read later, so it
 * must run first. The answer to the report leads to `AfterClear` or `AfterDefeat`, and both of
 * these end in a return to the stages.
 */
#include "game/combat/flow/CombatStageBossState.h"

#include "control/sound/SoundManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatLogManager.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/StageLogic.h"
#include "game/screens/DefeatTipManager.h"
#include "game/screens/Home.h"
#include "util/MM.h"

CombatStageBossState::CombatStageBossState(CombatMain& combatMain)
    : CombatFightState(combatMain, GameMode::StageBoss, CombatType::VelkorBattle) {}

CombatFightState::Plan CombatStageBossState::MakePlan(const Param& param) {
  // The parameters must carry `bossId`, as `MakeParam` builds them.
  _bossModel = StageDataSet::GetStageBossModel(param.get<int>("bossId"));
  const auto monster = StageDataSet::getMonsterModel(_bossModel->boss_id);
  return {.stageType = StageType::BossStage,
          .hud = BattleInfoType::StoryBoss,
          .party = PartyType::StageBoss,
          .enemies = {CombatUnitInfo::ofScaledBoss(*monster, _bossModel->level, 0)},
          .groupEffects = _bossModel->EffectList,
          .background = StageDataSet::getStageModel(_bossModel->unlock_stage)->bg_res_key,
          .music = "bgm_battle_boss",
          .cameraBlend = 2,
          .introTime = CombatMain::BOSS_STAGE_WAIT};
}

void CombatStageBossState::Present() {
  SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_boss_enter");
  combatMain.m_curStageType = StageType::BossStage;
  combatMain.m_playerGroup->groupImmuneCount = FacilityDataSet::GetKitchenStageImmune();
  ShowBossHud(StageDataSet::getMonsterModel(_bossModel->boss_id)->getName());
}

void CombatStageBossState::Report(bool isWin) {
  if (isWin) {
    PlayerDataSet::SaveData(true, false);
    PlayerDataSet::setBeforeReturnPlayerLevel();
  }
  const auto log = playerLog();
  // A side's hit count is of the hits that it took.
  const bool isFirstHitKill = CombatLogManager::getCurLog(combatMain.m_enemyGroup.get())->totalHitCount == 1;
  const auto afterEnd = [this, isWin](RefList<ResultItem> rewardList) {
    isWin ? AfterClear(std::move(rewardList)) : AfterDefeat();
    MM::pub(MM::Key::StageBossFinish);
  };
  // The time-out flag can only go up with a loss: a win is reported without it, whatever
  // `isTimeOut` says.
  StageLogic::BossEnd(isWin, log->totalSkillCount, log->totalCriticalCount, log->totalHitCount, !isWin && isTimeOut(),
                      isFirstHitKill, {this, afterEnd}, leaveAfterError());
}

void CombatStageBossState::AfterClear(RefList<ResultItem> rewardList) {
  // The id is copied out of the model because the inner step is left to `ReturnToStage`, and the
  // next `MakePlan` puts another boss into `_bossModel`.
  const Callback<> goOn{this,
                        [this] { ReturnToStage([id = _bossModel->id] { ContentsLogic::AfterStageClear(id, true); }); }};
  // The popup carries `goOn` and so decides when to return. If it is not shown, nobody else would
  // call `goOn` and the player would stay in a finished fight, so it is called here.
  if (!ShowScreen(UI::Type::ReturnLevelUp, PopupReturnLevelUpScreen::MakeParam(goOn, std::move(rewardList)))) goOn();
}

void CombatStageBossState::AfterDefeat() {
  ReturnToStage([] {
    DefeatTipManager::SetDefeatFlag();
    DefeatTipManager::ShowDefeatTip();
  });
}

void CombatStageBossState::Leave() { ReturnToStage(); }
