/*
 * Runs a cutscene from loading its scene to returning to the game. `begin` creates the cutscene's
 * prefab and connects it to the dialogue, then hides the game and mutes its music. From there the
 * timeline leads: its markers call the operations registered here, which open dialogue, with or
 * without pausing the timeline, or finish the cutscene. The end marker, a confirmed skip and a
 * failed start all meet in `cutsceneFinish`, which restores the game.
 */
#include "view/cutscene/CutsceneManager.h"

#include "control/resource/ResourceManager.h"
#include "control/sound/SoundManager.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIManager.h"
#include "engine/animation/Timeline.h"
#include "engine/system/Application.h"
#include "engine/world/ComponentType.h"
#include "engine/world/Prefab.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainView.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CutsceneLogic.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "view/common/PopupCommon.h"
#include "view/cutscene/UIDialogue.h"

using SoundManager::SoundType;

/// The common question, outside the screen manager, whose screens are hidden during a cutscene.
class UICutsceneSkipPopup final : public PopupCommon {
 public:
  using PopupCommon::PopupCommon;

  void onCreate() override {
    PopupCommon::onCreate();
    // The popup listens to the back key itself, as no screen manager passes it on. The listener
    // stays connected while the popup is hidden, hence the test.
    engine::Application::onBackKey().add({this, [this] {
                                            if (isShown()) onBack();
                                          }});
  }
  void onClickYesBtn() override {
    // Hidden by hand before the base class runs the callback, which may end the whole cutscene.
    setActive(false);
    PopupCommon::onClickYesBtn();
  }
  void onBack() override {
    setActive(false);
    PopupCommon::onBack();
  }
};

namespace {

constexpr int LastVoicedCutscene = 3;
// Lines of these speakers have one recording for each gender of the captain.
constexpr int CaptainSpeakers[] = {1000, 1034, 1035};
/// The first hero under another name.
constexpr int DisguisedSpeaker = 1036;
constexpr int FirstHero = 1001;

std::string voiceKey(const DialogueModel& line) {
  const auto language = Locale::getCurLocaleLang();
  const auto* languageWord = language == SystemLanguage::Japanese ? "japanese"
                             : language == SystemLanguage::Korean ? "korean"
                                                                  : "english";
  const auto captain = PlayerDataSet::GetPlayerCaptain();
  const bool isMale = !captain || captain->captainView->gender == PlayerCaptain::Gender::Male;
  const auto* ending = !contains(CaptainSpeakers, line.speaker_id) ? "" : isMale ? "_male" : "_female";
  return fmt::format("cutscene/dialogue_voice/{}_cutscene_{}_{}{}.mp3", languageWord, line.chapter, line.id, ending);
}

void showGame(bool isShown) {
  // There may be no combat, and so no camera to switch.
  if (const auto cameras = CombatMain::cameraManager()) cameras->SetStageCamEnable(isShown);
  UIManager::setAllUIActive(isShown);
}

// Timelines refer to these operations by their strings, so renaming one breaks the cutscenes that
// use it.
const auto controllerType = engine::ComponentType<CutsceneController>("CutsceneController")
                                .operation("dialoguePlay", &CutsceneController::dialoguePlay)
                                .operation("cutsceneFinish", &CutsceneController::cutsceneFinish);

// Unlike the controller's "dialoguePlay", this one opens the dialogue without pausing the
// timeline.
const auto managerType =
    engine::ComponentType<CutsceneManager>("CutsceneManager").operation("dialogueOver", &CutsceneManager::dialoguePlay);

const SceneManager::Registration scene(SceneManager::Type::Cutscene, [](engine::Object& root) {
  engine::Prefab::find("scene/cutscene")->instantiate(root);
});

}  // namespace

void CutsceneController::configure(const Json& json) {
  _playerSkeleton = engine::linkedObject(object(), json["player"]);
}

// Must run before the timeline reaches a marker, since the marker operations use both handles set
// here.
void CutsceneController::init(CutsceneManager& cutsceneManager) {
  _cutsceneManager = &cutsceneManager;
  playableDirector = engine::linked<engine::Timeline>(object(), "timeline");
  // A cutscene without a linked "player" has no captain to dress.
  if (!_playerSkeleton) return;
  try {
    SDManager::loadCutsceneCaptainAsset(*engine::linked<engine::Skeleton>(*_playerSkeleton, ""));
  } catch (const Error&) {
    // A failed load is no reason to stop: the cutscene plays on with the skeleton as the prefab
    // has it.
    Log::i("Captain SD is test character");
  }
}

void CutsceneController::dialoguePlay() {
  playableDirector->pause();  // first, since a block without lines ends at once
  _cutsceneManager->dialoguePlay();
}

void CutsceneController::restart() { playableDirector->play(); }

void CutsceneController::cutsceneFinish() { _cutsceneManager->cutsceneFinish(); }

void CutsceneManager::configure(const Json& json) {
  _isTestPlay = json["preview"].asBool(false);
  _textSpeed = json["text_speed"].asFloat();
  _autoDelay = json["auto_delay"].asFloat();
  _textSound = ResourceManager::loadSound(json["text_sound"].text());

  // The overlay hangs in a layer of `UIManager`, not under this object, so `onDestroyed` has to
  // remove it.
  _overlay = UIManager::layerNode(UI::Layer::Loading).instantiate("cutscene/Cutscene");
  _overlay.setActive(true);
  uiDialogue = _overlay.child("dialogue");
  // These views aren't opened through `UIManager`, so their life cycle methods are called by hand,
  // here and later.
  uiDialogue->onCreate();
  _skipPopup = &_overlay.child("skipPopup").view<UICutsceneSkipPopup>();
  _skipPopup->onCreate();
}

void CutsceneManager::onStart() { startRoutine(begin()); }

void CutsceneManager::onDestroyed() {
  if (_overlay) _overlay.object().destroy();
}

engine::Routine CutsceneManager::begin() {
  PluginManager::LogEvent("log_cutscene_play", false);
  // Must be read before `takeStage` mutes the music, or the end would restore the muted state.
  _isBeforeBGMState = SoundManager::GetMute(SoundType::BGM);
  // Whoever loaded the scene hides the game when it sees the scene up. That must not come after an early finish.
  co_await engine::nextFrame();
  const int cutsceneId = ContentsDataSet::playCutsceneId();
  // A cutscene that can't be created finishes at once, so the player gets the game back instead of
  // a stuck scene.
  if (!instantiateCutscene(cutsceneId)) co_return cutsceneFinish();
  uiDialogue->init(cutsceneId, *this, *_cutsceneController);
  uiDialogue->onActivate();
  // A preview has no running game that has set up the texts, and no stage to take.
  _isTestPlay ? Locale::init() : takeStage();
  if (cutsceneId <= LastVoicedCutscene) loadVoices(cutsceneId);
}

// A missing prefab and an error thrown while creating it are both logged and end in false, so
// `begin` has a single failure to handle.
bool CutsceneManager::instantiateCutscene(int cutsceneId) {
  try {
    const auto prefab = engine::Prefab::find(fmt::format("cutscene/prefab/Cutscene{}.prefab", cutsceneId));
    if (!prefab) {
      Log::e(fmt::format("CutsceneManager::[Cutscene {}] is NOT EXIST", cutsceneId));
      return false;
    }
    _cutsceneController = &prefab->instantiate<CutsceneController>(object());
    _cutsceneController->init(*this);
    return true;
  } catch (const Error& fault) {
    Log::e(fmt::format("Cutscene Play error. controller is null: {}", fault.what()));
    return false;
  }
}

void CutsceneManager::loadVoices(int cutsceneId) {
  for (const auto& line : ContentsDataSet::GetCutsceneDialogueModelList(cutsceneId)) {
    // A line without a recording gets no entry, which `PlayDialogueVoice` later reports as false.
    if (auto voice = ResourceManager::loadSound(voiceKey(*line))) _voiceDic[line->id] = std::move(voice);
  }
}

void CutsceneManager::takeStage() {
  if (CombatMain::instance) CombatMain::instance->m_playState = false;
  showGame(false);
  SoundManager::SetMute(SoundType::BGM, true, false);
}

void CutsceneManager::giveStageBack() {
  CombatMain::ReleasePlayLock();
  SceneManager::unload(SceneManager::Type::Cutscene);
  showGame(true);
  // Music that was muted before the cutscene stays muted; otherwise it is heard again.
  SoundManager::SetMute(SoundType::BGM, _isBeforeBGMState, false);
  CutsceneLogic::CutsceneFinish();
  MissionDataSet::PlayMissionToast();
}

void CutsceneManager::dialoguePlay() {
  // A marker reached after the finish must not open the dialogue again.
  if (!_isFinished) uiDialogue->play();
}

void CutsceneManager::cutsceneFinish() {
  // A skip and the end marker can both arrive, and the stage must be given back once.
  if (std::exchange(_isFinished, true)) return;
  uiDialogue->onDeactivate();
  _skipPopup->setActive(false);
  if (!_isTestPlay) giveStageBack();
}

void CutsceneManager::showAskSkipPopup() {
  // The texts and the callback are set before the popup becomes visible. "Yes" leads to the same
  // finish as the end marker.
  _skipPopup->onActivate(PopupCommon::makeParam(PopupCommon::CommonPopupType::YesOrNo,
                                                Locale::get("CUTSCENE.SKIP_DESC"),
                                                {this, &CutsceneManager::cutsceneFinish}));
  _skipPopup->setActive(true);
}

// False for a line without a recording as well as for muted cutscene sound, so the caller can fall
// back on something else.
bool CutsceneManager::PlayDialogueVoice(int dialogueId) {
  const auto* voice = findIn(_voiceDic, dialogueId);
  if (!voice || SoundManager::GetMute(SoundType::Cutscene)) return false;
  _voiceAudioSource.play(*voice);
  return true;
}

engine::Sprite CutsceneManager::getHeroThumbnail(int heroId, int faceId) const {
  if (_isTestPlay) return {};
  // Speaker 1036 is drawn with the pictures of hero 1001, keeping the face asked for.
  return ResourceManager::getHeroDialogueThumbnail(heroId == DisguisedSpeaker ? FirstHero : heroId, faceId);
}
