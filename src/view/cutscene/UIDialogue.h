#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UISequentialText.h"
#include "game/data/contents/CutsceneModel.h"
#include "view/cutscene/UIDialogueSelect.h"

class CutsceneController;
class CutsceneManager;

/// The dialogue box of a cutscene. It shows a chapter's rows a block at a time, and a block ends at a finishing row
/// or wherever the script leads nowhere.
class UIDialogue final : public ListeningView {
 public:
  using ListeningView::ListeningView;

  /// Whether lines go on by themselves. Remembered on the device.
  static bool isAuto();

  void onCreate();
  void init(int chapterId, CutsceneManager& manager, CutsceneController& controller);
  void onActivate();
  void onDeactivate();
  /// Starts the next block.
  void play();

 private:
  /// Seconds that auto mode adds for a voice to finish.
  static constexpr float DELAY_TIME = 5;

  const DialogueModel& current() const { return *_modelList.at(_currentIndex); }
  bool isChoosing() const { return _uiSelect->isShown(); }

  void buildCurrentDialogue();
  void buildSpeaker();
  void buildLine();
  void buildSelect();
  void showBubble(DialogueModel::SpeakerPosType side);
  void buildNextDialogue();
  void goTo(int dialogueId);
  void finish();

  void startAuto(bool isVoiced);
  void stopAuto();
  engine::Routine goOnLater(bool isVoiced);
  engine::Routine playTypingSound();

  void afterDialogueSelect(const MM::Args& args);
  void onClickCoverBtn();
  void onClickSkipBtn();
  void onChangeAutoToggle(bool isOn);

  ui::Node _contentObj = child("content");
  ui::Text _nameText = child("nameText");
  ui::Button _coverBtn = child("coverBtn");
  ui::Node _bubbleParent = child("bubble");
  OrderedMap<DialogueModel::SpeakerPosType, ui::Node> _bubbleObjDic = childrenOf("sides");
  ui::Nested<UISequentialText> _dialogueText = child("dialogueText");
  ui::Image _leftHeroImage = child("leftHeroImage");
  ui::Image _rightHeroImage = child("rightHeroImage");
  ui::Button _skipBtn = child("skipBtn");
  ui::Toggle _autoToggle = child("autoToggle");
  ui::Nested<UIDialogueSelect> _uiSelect = child("select");

  Handle<CutsceneManager> cutsceneManager;
  Handle<CutsceneController> _cutsceneController;
  RefList<DialogueModel> _modelList;
  /// Past the end once the chapter is used up.
  size_t _currentIndex = 0;
  engine::RoutineHandle _autoPlay;
  engine::RoutineHandle _typingSound;
};
