#pragma once

#include <map>

#include "base/Json.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Audio.h"
#include "engine/ui/View.h"

class CutsceneManager;
class UICutsceneSkipPopup;
class UIDialogue;
namespace engine {
class Timeline;
}

/// The root of a cutscene's prefab, and the target of its timeline's markers.
class CutsceneController final : public engine::Component {
 public:
  void configure(const Json& json);
  void init(CutsceneManager& cutsceneManager);

  /// Opens the next block of dialogue, and holds the timeline until `restart`.
  void dialoguePlay();
  void restart();
  void cutsceneFinish();

 private:
  Handle<CutsceneManager> _cutsceneManager;
  Handle<engine::Object> _playerSkeleton;
  Handle<engine::Timeline> playableDirector;
};

/// The cutscene scene: it takes the stage away from the player, plays `ContentsDataSet::playCutsceneId`, and gives
/// the stage back. Every play has a fresh one.
class CutsceneManager final : public engine::Component {
 public:
  void configure(const Json& json);

  /// Opens the next block of dialogue while the timeline runs on.
  void dialoguePlay();
  /// Only the first call counts.
  void cutsceneFinish();
  void showAskSkipPopup();

  /// Whether a voice started.
  bool PlayDialogueVoice(int dialogueId);
  void StopDialogueVoice() { _voiceAudioSource.stop(); }
  engine::Sprite getHeroThumbnail(int heroId, int faceId) const;

  /// A writer's preview, without the game: it shows the table's own texts and leaves the stage alone.
  bool isTestPlay() const { return _isTestPlay; }
  /// Seconds for a character.
  float getTextSpeed() const { return _textSpeed; }
  /// Seconds that auto mode leaves a finished line, or a choice, on show.
  float getAutoDelay() const { return _autoDelay; }
  /// What typing sounds like, in a line without a voice.
  const engine::AudioClip& textSound() const { return _textSound; }

  void onStart() override;
  void onDestroyed() override;

 private:
  engine::Routine begin();
  bool instantiateCutscene(int cutsceneId);
  void loadVoices(int cutsceneId);
  void takeStage();
  void giveStageBack();

  ui::Node _overlay;
  ui::Nested<UIDialogue> uiDialogue;
  Handle<UICutsceneSkipPopup> _skipPopup;
  Handle<CutsceneController> _cutsceneController;
  bool _isTestPlay = false;
  float _textSpeed = 0;
  float _autoDelay = 0;
  engine::AudioClip _textSound;
  bool _isBeforeBGMState = false;
  bool _isFinished = false;
  engine::AudioSource _voiceAudioSource;
  std::map<int, engine::AudioClip> _voiceDic;
};
