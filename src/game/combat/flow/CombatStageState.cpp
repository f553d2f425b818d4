/*
 * Keeps the stage fights going one after another. `clear` and `defeat` choose the next index and
 * pass it through `StartStage` to `Launch`, which stops the start under way and runs
 * `StartStageProc`: scenery, party, monsters, then `Engage`, which turns play on. The first start
 * of a game scene goes through `BeginVoyage` and `StartStageAtFirst` instead, with the title
 * around the same steps, and `isFirst` tells the two apart. A start that fails ends in `Abandon`,
 * which tries again after a pause.
 */
#include "game/combat/flow/CombatStageState.h"

#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "game/combat/flow/CombatLobbyMain.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/flow/Overlays.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatBgManager.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/StageMonsterInfo.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/logic/CutsceneLogic.h"
#include "game/logic/StageLogic.h"
#include "game/options/GameSafeModeLogic.h"
#include "game/scene/GameMain.h"
#include "game/scene/StartMain.h"
#include "game/scene/UIMain.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "util/Lock.h"
#include "util/ZUtil.h"

namespace {

using CamMode = CombatCameraManager::CamMode;
using StageType = StageModel::StageType;

constexpr int MilestoneCycle = 100;
/// The server follows a new player's every fifth stage up to this one.
constexpr int LastReportedEarlyStage = 49;
constexpr int EarlyReportCycle = 5;
/// Seconds before a stage that could not be set up is tried again.
constexpr double RetryPause = 5;

/// Holds `stageCoroutineLock` for a routine, however that ends. A stopped routine may outlive its successor's start.
class StageChange {
 public:
  // Counts holders rather than setting a plain flag. If a new start comes while a stopped one
  // still exists, the count goes 1, 2, and back to 1 when the old one is destroyed, so the lock
  // stays up for the new one.
  StageChange() { CombatMain::stageCoroutineLock = ++holders > 0; }
  StageChange(const StageChange&) = delete;
  StageChange& operator=(const StageChange&) = delete;
  ~StageChange() { CombatMain::stageCoroutineLock = --holders > 0; }

 private:
  static inline int holders = 0;
};

bool isElite(int stageIdx) { return StageModel::GetStageType(stageIdx) == StageType::EliteStage; }

// The stages of a range share one `StageData`, so routines hold the index and ask again after each wait.
std::string backgroundOf(int stageIdx) { return StageDataSet::GetStageData(stageIdx)->bgResKey(); }

void ChangeCurrentStageIdx(int idx) {
  if (!CombatMain::isTestCombatMode) PlayerDataSet::playerStageInfo()->ChangeStage(idx);
}

void logTitleStep(const std::string& name) { PluginManager::LogEvent(name, true); }

void liftOverlays() {
  Overlays::lift(Overlays::Type::Stage);
  // The common cover stays up while a boss battle is being readied or a lobby is being made, so
  // that a stage finishing its set-up behind it does not uncover them.
  if (!CombatMain::IsReadyBossBattle && !CombatLobbyMain::isLobbyMaking()) Overlays::lift(Overlays::Type::Common);
}

}  // namespace

CombatStageState::CombatStageState(CombatMain& combatMain)
    : CombatState(combatMain, GameMode::Stage, StateType::Combat, CombatType::VelkorBattle) {}

CombatStageState& CombatStageState::get() {
  return static_cast<CombatStageState&>(*CombatMain::instance->_fsmSystem.GetState(GameMode::Stage));
}

void CombatStageState::BeginVoyage() {
  // An earlier game scene may have left these.
  CombatMain::playStateLock = CombatMain::IsReadyBossBattle = false;
  CombatMain::stageViewEnable = true;
  // `OnBegin` starts no stage while `isFirst` is set, which leaves the first start to `Embark`.
  combatMain.changeFSMState(GameMode::Stage);
  run(Embark());
}

engine::Routine CombatStageState::Embark() {
  StartMain::SetLoadingText(Locale::get("SYSTEM.LOADING_MESSAGE_5"));
  const int stageIdx = StageModel::ResumeStage(CombatMain::m_curStageIdx());
  ChangeCurrentStageIdx(stageIdx);
  co_await Lock::released(Lock::Key::PreloadUI);
  Log::i("Combat Main :: Stage Start begin with time -", engine::Clock::unscaledTime() - StartMain::startTime());
  StartMain::SetLoadingText(Locale::get("SYSTEM.LOADING_MESSAGE_READY"));
  co_await StartMain::FadeLoadingCanvas(false, 0.5f);

  const bool isNameless = PlayerDataSet::player()->name.empty();
  // Three ways lead on: a player without a name gets the prologue, a named one whose `cutscene_id`
  // is 0 gets the cutscene after it, and the others go straight to the stage.
  if (!isNameless && ContentsDataSet::playerContents()->cutscene_id != 0) {
    co_await StartStageAtFirst(stageIdx);
    co_return;
  }
  // The first stage has begun, if only to give way to the story: it starts again after the story's first part.
  MM::pub(MM::Key::NormalStageStart);
  // Set before either cutscene is played, so that it is in place whenever that ends.
  CutsceneLogic::AfterFirstCutscene = {this, [this] { run(AfterFirstCutscene()); }};
  isNameless ? CutsceneLogic::PlayPrologue() : CutsceneLogic::CutscenePlay(ContentsDataSet::NEXT_PROLOGUE_ID, false);
  UIMain::ActiveLogoCanvas(false);
}

engine::Routine CombatStageState::AfterFirstCutscene() {
  logTitleStep("intro_cutscene_01_end");
  UIMain::ActiveLogoCanvas(true);
  co_await engine::seconds(1);
  SoundManager::replay(SoundManager::SoundType::BGM);
  co_await StartStageAtFirst(1);
}

engine::Routine CombatStageState::StartStageAtFirst(int stageIdx) {
  // Held to the end of the routine, past the point where `Engage` turns play on, and let go as
  // well if a step throws.
  const StageChange change;
  MM::pub(MM::Key::NormalStageStart);
  combatMain.m_playState = false;
  CombatMain::UpdateStageBuff();
  Overlays::lift(Overlays::Type::Common);
  PlayerDataSet::playerStageInfo()->ChangeStage(stageIdx);
  co_await ShowTitle(stageIdx);

  combatMain.m_combatBg->PlayBgm();
  UIMain::PlayTitleLogoOut();
  CombatMain::cameraManager()->SetCamMode(CamMode::Stage, 2);
  combatMain.m_combatBg->SetStartView(false);
  co_await engine::seconds(1);
  UIMain::ShowStageMainUI(UIMain::FrameAnimKey::Show);
  // From here on the player can leave for another mode, which ends this routine.
  combatMain.isFirst = false;
  // With `isFirst` down, a failure from here on is retried through `StartStage`, without the
  // title, and a return from another mode goes through `Launch`.
  GameMain::PlayOnGameStart();
  co_await engine::seconds(1);

  UIMain::firstPage();
  co_await BringEnemy(stageIdx);
  co_await Engage();
  logTitleStep("title_touch_to_start_end");
}

// Loads sky, ship and crew one after another behind the start cover, which is lifted only when all
// three are there and the camera is set. The pairs of logged steps enclose one load each, so the
// last step logged tells how far a start came.
engine::Routine CombatStageState::ShowTitle(int stageIdx) {
  logTitleStep("title_start_first_stage");
  logTitleStep("title_bg_load_start");
  co_await combatMain.loadBgObject(backgroundOf(stageIdx));
  logTitleStep("title_bg_load_end");
  logTitleStep("title_ship_load_start");
  co_await combatMain.loadFieldObject(VelkorDataSet::GetCurrentVelkorPrefab());
  logTitleStep("title_ship_load_end");
  combatMain.m_combatBg->SetBgFlow(CombatMain::GetVelkorSpd());
  combatMain.m_combatBg->SetStartView(true);
  logTitleStep("title_hero_load_start");
  co_await combatMain.UpdateHeroGroup(Party::PartyType::Basic, true);
  logTitleStep("title_hero_load_end");

  logTitleStep("title_touch_to_start_show");
  UIMain::PlayTitleLogoFade();
  CombatMain::cameraManager()->SetCamMode(CamMode::Start_01, 0);
  co_await engine::seconds(1);
  Overlays::lift(Overlays::Type::GameStart);
  UIMain::TestTouchToStart();
  StageMonsterInfo::SetStageIdx(*StageDataSet::GetStageData(stageIdx));
}

void CombatStageState::StartStage(int newStageIdx, bool isPartyChanged) {
  // A step back or a change of sky counts as a leap and is covered. From 57 to 58 under the same
  // sky the ship sails on in sight, while from 57 to 54 the cover comes down. This must be worked
  // out before `Launch`, which overwrites the current index.
  const bool isLeap =
      newStageIdx < CombatMain::m_curStageIdx() || backgroundOf(newStageIdx) != combatMain.m_combatBg->curResKey;
  Launch({newStageIdx, isPartyChanged, isLeap && CombatMain::stageViewEnable});
}

void CombatStageState::StartMonsterViewTest(std::string prefabKey, int stageIdx) {
  Launch({.stageIdx = stageIdx, .monsterView = std::move(prefabKey)});
}

void CombatStageState::Launch(Start start) {
  // The index is stored even when another mode is running. Nothing starts then, but `OnBegin`
  // takes up that stage when the player comes back.
  ChangeCurrentStageIdx(start.stageIdx);
  if (!isCurrent()) return;
  combatMain.m_playState = false;
  StageMonsterInfo::SetTargetUnit(nullptr);
  CombatMain::UpdateStageBuff();
  // Added to the flag rather than assigned, so that a party change still waiting is not lost to a
  // start that brings none.
  combatMain.needPartyUpdate |= start.isPartyChanged;
  // Only one start may run at a time: two would build the same sides at once. This also empties a
  // side that the stopped start left half built.
  stopSteps();
  run(StartStageProc(std::move(start)));
}

// Takes `start` by value, because the routine goes on after `Launch` has returned.
engine::Routine CombatStageState::StartStageProc(Start start) {
  const StageChange change;
  // The last stage ended inside a blow, which must be over before the sides are rebuilt.
  co_await engine::nextFrame();
  if (start.isCovered) co_await Overlays::cover(Overlays::Type::Stage, 1);
  co_await combatMain.loadBgObject(backgroundOf(start.stageIdx));
  combatMain.m_combatBg->PlayBgm();
  co_await combatMain.loadFieldObject(VelkorDataSet::GetCurrentVelkorPrefab());
  // Sky and ship are in place: the crew and the monsters come aboard in sight, however long they take to load.
  Overlays::lift(Overlays::Type::Stage);
  StageMonsterInfo::SetStageIdx(*StageDataSet::GetStageData(start.stageIdx));
  // The flag is taken down before the wait, so a party change that comes during the loading raises
  // it again for the next stage.
  co_await combatMain.UpdateHeroGroup(Party::PartyType::Basic, std::exchange(combatMain.needPartyUpdate, false));
  co_await BringEnemy(start.stageIdx);
  if (const auto& enemies = combatMain.m_enemyGroup; !start.monsterView.empty()) {
    enemies->m_unitList.at(0)->TestCustomView(start.monsterView, *enemies->groupCellList.at(0));
  }
  co_await engine::endOfFrame();

  liftOverlays();
  MM::pub(isElite(start.stageIdx) ? MM::Key::EliteStageStart : MM::Key::NormalStageStart);
  CombatMain::cameraManager()->SetCamMode(CamMode::Stage, 1);
  co_await Engage();
}

engine::Routine CombatStageState::BringEnemy(int stageIdx) {
  // The type is set only after the monsters have arrived, and `Engage` reads it to start play, so
  // this must be finished first. The stage has to give at least one monster, since the first
  // becomes the target.
  co_await combatMain.UpdateEnemyGroup(StageDataSet::GetStageData(stageIdx)->GetMonsterInfoList(),
                                       GroupType::enemy_monster);
  combatMain.m_curStageType = StageModel::GetStageType(stageIdx);
  StageMonsterInfo::SetTargetUnit(combatMain.m_enemyGroup->m_unitList.at(0).get());
}

engine::Routine CombatStageState::Engage() {
  const float speed = CombatMain::GetVelkorSpd();
  combatMain.m_combatBg->SetBgFlow(speed);
  // A faster ship reaches the fight sooner: at speed 2 the wait is half of `NORMAL_STAGE_WAIT`.
  co_await engine::seconds(CombatMain::NORMAL_STAGE_WAIT / speed);
  combatMain.m_playerGroup->groupImmuneCount = FacilityDataSet::GetKitchenStageImmune();
  CombatMain::CombatBegin();
  combatMain.SetStagePlay(combatMain.m_curStageType);
  // The screens made ahead, and the layouts of the others, come from here on, rather than in the middle of the start.
  UIManager::preload();
  UIManager::loadAhead();
}

void CombatStageState::Abandon() {
  // The failed start can no longer lift its own covers, so they go here, or the player would look
  // at them through the whole pause.
  liftOverlays();
  Overlays::lift(Overlays::Type::GameStart);
  run(Retry());
}

engine::Routine CombatStageState::Retry() {
  co_await engine::seconds(RetryPause);
  // The party is rebuilt in any case, since the failed start may already have taken down
  // `needPartyUpdate`. Before the title is over, the whole first start is repeated instead.
  if (!combatMain.isFirst) co_return StartStage(CombatMain::m_curStageIdx(), true);
  stopSteps();
  run(StartStageAtFirst(CombatMain::m_curStageIdx()));
}

void CombatStageState::OnBegin(const Param&) {
  GameSafeModeLogic::SetSafeLock(false);
  PluginManager::LogEvent("log_game_mode_stage_combat");
  _subscriptions.add(MM::Key::PartyChange, this, &CombatStageState::PartyChangeAndRestartStage);
  // The mode before may have used another party.
  if (!combatMain.isFirst) Launch({.stageIdx = CombatMain::m_curStageIdx(), .isPartyChanged = true});
  combatMain.PlayWeatherEffect(true);
}

void CombatStageState::OnEnd() {
  GameSafeModeLogic::SetSafeLock(true);
  CombatState::OnEnd();
  // Comes after the base class has stopped the steps: a start cut off under its cover will not
  // lift it, and no step is left to raise it again.
  Overlays::lift(Overlays::Type::Stage);
  CombatEffectManager::ResetCombatEffect();
  _subscriptions.clear();
  combatMain.PlayWeatherEffect(false);
}

void CombatStageState::PartyChangeAndRestartStage() {
  if (CombatLobbyMain::isLobbyState()) return;
  // Only a fight in full play is restarted at once. Otherwise the flag stays up until the next
  // start rebuilds the party, and the toast tells the player so.
  if (CombatMain::isPlaying() && !CombatMain::isStageChangeProc()) return StartStage(CombatMain::m_curStageIdx(), true);
  combatMain.needPartyUpdate = true;
  UIManager::playToast(Locale::get("FORMATION.PARTY_CHANGE_NEXT_STAGE"));
}

void CombatStageState::clear(bool isTestCombatMode) {
  CombatState::clear(isTestCombatMode);
  const int cur = CombatMain::m_curStageIdx();
  const auto player = PlayerDataSet::player();
  if (isTestCombatMode) {
    // A test win plays the same stage again and neither saves nor reports.
    StartStage(cur, false);
  } else if (isElite(cur)) {
    // The report names the stage just won, and the save follows `AfterWin` so that it finds the
    // new best stage and the next index in place.
    StageLogic::EliteProgression(cur, true);
    AfterWin(cur);
    PlayerDataSet::SaveData(true, false);
  } else {
    // Holds for stages 5, 10 and so on up to 45, while the player is still at level 1. Elite
    // stages have gone the other way above.
    if (cur <= LastReportedEarlyStage && cur % EarlyReportCycle == 0 && player->level <= 1) {
      StageLogic::stageProgression(cur, true);
    }
    AfterWin(cur);
    const bool isBestBeforeMilestone = (cur + 1) % MilestoneCycle == 0 && player->max_stage < cur;
    PlayerDataSet::SaveData(isBestBeforeMilestone, isBestBeforeMilestone);
  }
  MM::pub(MM::Key::StageClear);
}

void CombatStageState::AfterWin(int curStageIdx) {
  if (curStageIdx % MilestoneCycle == 0) PluginManager::LogEvent(fmt::format("stage_clear_{}", curStageIdx));
  // An elite stage is never skipped. With a hit after stage 7 the next is 9, unless 8 is elite;
  // the best stage still counts 7, the one that was won.
  const bool skips =
      !isElite(curStageIdx + 1) && ZUtil::isHit(FeatureTypeManager::getValue(FeatureType::IncStageSkipProb).toFloat());
  if (skips) MM::pub(MM::Key::StageSkip);
  StageDataSet::UpdateMaxStage(curStageIdx);
  StartStage(curStageIdx + (skips ? 2 : 1), false);
}

void CombatStageState::defeat(bool isTestCombatMode) {
  CombatState::defeat(isTestCombatMode);
  // The end of a cutscene may turn play on during a set-up, when the last stage's time limit has long passed.
  if (CombatMain::isStageChangeProc()) return;
  combatMain.needPartyUpdate = true;
  if (isTestCombatMode) return;
  const int cur = CombatMain::m_curStageIdx();
  PlayerDataSet::SaveData(false, false);
  // Reported with the stage that was lost, before the start below moves the index back.
  if (isElite(cur)) StageLogic::EliteProgression(cur, false);
  // The way back stops at the first stage: with a step of 3, a loss on stage 10 leads to 7 and one
  // on stage 2 to 1.
  StartStage(std::max(1, cur - CombatValue::BACK_STAGE_COUNT()), true);
}
