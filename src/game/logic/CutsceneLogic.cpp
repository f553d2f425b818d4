/*
 * Brings up the cutscene scene over a held battle, reports first viewings to the server and picks
 * what comes next. `CutscenePlay` starts a cutscene and `CutsceneFinish` must follow at its end.
 * The opening runs as a chain: prologue, captain customisation, second prologue, then
 * `AfterFirstCutscene`, which must be set by then.
 */
#include "game/logic/CutsceneLogic.h"

#include "control/ui/SceneManager.h"
#include "control/ui/UIManager.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/logic/ContentsLogic.h"
#include "game/logic/Operation.h"
#include "game/scene/GameMain.h"
#include "game/services/InAppReviewManager.h"
#include "platform/PluginManager.h"
#include "util/LoadingManager.h"
#include "util/MM.h"

namespace CutsceneLogic {
namespace {

using LoadingManager::LoadingType;

constexpr int CutscenesThatAskForAReview[] = {3, 11};

// Kept so that the handler can be removed once the customisation has ended.
MM::Subscription customisationEnd;

void logIntroStep(const std::string& name) { PluginManager::LogEvent(name, true); }

// The lock is static and is set even when there is no battle to stop.
void holdBattle() {
  if (CombatMain::instance) CombatMain::instance->m_playState = false;
  CombatMain::playStateLock = true;
}

// Waits until the scene change is over before it turns off the stage camera and the UI. The
// loading screens go one frame later, so the battle's UI does not flash up in between.
engine::Routine LoadCutsceneEnumerator() {
  co_await engine::whilst(SceneManager::onAction);
  if (const auto cameras = CombatMain::cameraManager()) cameras->SetStageCamEnable(false);
  UIManager::setAllUIActive(false);
  co_await engine::endOfFrame();
  LoadingManager::endLoading(LoadingType::Common);
  LoadingManager::endLoading(LoadingType::GameStart);
}

void AfterSave(const Response& res) {
  ContentsDataSet::SetPlayerContents(res.json[PlayerContents::KEY], false);
  Operation::applyMissions(res, false);  // a story's save plays no mission toasts
  Operation::endOverlay();
}

void AfterCaptainCustomChange() {
  logIntroStep("intro_customize_end");
  MM::unsub(customisationEnd);
  logIntroStep("intro_cutscene_01_start");
  CutscenePlay(ContentsDataSet::NEXT_PROLOGUE_ID, false);
}

void AfterPrologue() {
  holdBattle();
  // Drops the handler of an earlier prologue, so that one customisation never starts the next
  // cutscene twice.
  MM::unsub(customisationEnd);
  customisationEnd = MM::sub(MM::Key::TutorialFinishCustom, MM::Handler(AfterCaptainCustomChange));
  logIntroStep("intro_customize_start");
  UIManager::show(UI::Type::TutorialCapatinCustom);
}

void AfterCutscene(int cutsceneId) {
  if (contains(CutscenesThatAskForAReview, cutsceneId) && InAppReviewManager::CanShowReview())
    UIManager::show(UI::Type::PopupReview);
  // A tutorial that is due goes first, so the news of opened contents is held back.
  if (ContentsDataSet::playTutorialId() == 0) ContentsLogic::announceNewContents();
}

}  // namespace

void CutscenePlay(int cutsceneId, bool isReplay) {
  holdBattle();
  // Set before loading starts, so the cutscene scene can find out what to play.
  ContentsDataSet::setCutscenePlayData(cutsceneId, isReplay);
  LoadingManager::startLoading(LoadingType::Common, [] {
    SceneManager::load(SceneManager::Type::Cutscene);
    GameMain::startRoutine(LoadCutsceneEnumerator());
  });
  // Reported at the start of the viewing, not at its end.
  if (!isReplay) Save(cutsceneId);
}

void PlayPrologue() {
  logIntroStep("intro_prologue_start");
  CutscenePlay(ContentsDataSet::PROLOGUE_ID, false);
}

// Sends only what moves the story on, or a cutscene not tied to a stage. With `cutscene_id` at 4,
// chapter 5 is sent, while 3 or 6 is sent only if its stage is 0. An unknown id sends nothing.
void Save(int cutsceneId) {
  const auto cutscene = ContentsDataSet::GetCutsceneModel(cutsceneId);
  const bool isNextChapter = cutsceneId == ContentsDataSet::playerContents()->cutscene_id + 1;
  if (cutscene && (cutscene->stage == 0 || isNextChapter))
    Operation::send("contents/view_cutscene", {{"cutscene_id", cutsceneId}}, AfterSave);
}

void CutsceneFinish() {
  // Read before the cutscene is closed, as the choice below still needs the id. The replay flag is
  // read after closing, so `SetCutsceneFinish` must leave it alone.
  const int cutsceneId = ContentsDataSet::playCutsceneId();
  ContentsDataSet::SetCutsceneFinish();
  if (ContentsDataSet::isReplay()) return;
  if (cutsceneId == ContentsDataSet::PROLOGUE_ID) {
    AfterPrologue();
  } else if (cutsceneId == ContentsDataSet::NEXT_PROLOGUE_ID) {
    AfterFirstCutscene();
  } else {
    AfterCutscene(cutsceneId);
  }
}

}  // namespace CutsceneLogic
