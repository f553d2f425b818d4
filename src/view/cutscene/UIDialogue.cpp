/*
 * Plays a chapter's dialogue rows in blocks. `play` shows the row at `_currentIndex`, and a step
 * forward goes through `buildNextDialogue` or `goTo` back to `buildCurrentDialogue`. A tap on the
 * cover, the auto routine and a published answer are what move it on. `finish` ends a block and
 * restarts the cutscene controller, while the index is kept for the next `play`. `init` has to run
 * before `play`, as it supplies the rows and both collaborators.
 */
#include "view/cutscene/UIDialogue.h"

#include <algorithm>

#include "control/sound/SoundManager.h"
#include "engine/ui/Markup.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "view/cutscene/CutsceneManager.h"

namespace {

using Side = DialogueModel::SpeakerPosType;

constexpr auto AutoKey = "dialogue_auto";
constexpr double TypingSoundInterval = 0.1;
constexpr int FallbackSpeaker = 2;

// The speaker's name is escaped so that characters in it are not read as markup. The job stands
// before the name on the right side and after it elsewhere.
std::string nameLine(const DialogueModel& row) {
  const auto name = ui::Markup::escape(row.getSpeakerName());
  const auto job = row.getJobStr();
  if (row.speaker_pos_type == Side::Right) {
    return fmt::format("<align=right><margin-right=168px><size=16><uppercase>{}</uppercase></size> {}</align></margin>",
                       job, name);
  }
  const auto line = fmt::format("{}<size=16><uppercase> {}</uppercase></size>", name, job);
  return row.speaker_pos_type == Side::Left ? fmt::format("<align=left><margin-left=168px>{}</align></margin>", line)
                                            : line;
}

// Chapter 3, row 12 is looked up as `CUTSCENE.DIALOGUE_3_12`, with the player's name as its
// argument. A preview formats the row's own `content` instead, in which `^` stands for a line
// break.
std::string lineText(const DialogueModel& row, bool isPreview) {
  const auto player = PlayerDataSet::getPlayer();
  const auto name = player ? ui::Markup::escape(player->name) : Locale::get("KNIGHT.JOB_0");
  if (!isPreview) return Locale::getValue(fmt::format("CUTSCENE.DIALOGUE_{}_{}", row.chapter, row.id), name);
  auto draft = row.content;
  std::ranges::replace(draft, '^', '\n');
  return Locale::format(draft, {name});
}

}  // namespace

bool UIDialogue::isAuto() { return CSave::GetInt(AutoKey) == 1; }

void UIDialogue::onCreate() {
  _contentObj.setActive(false);
  // `playTypingSound` loops without end, so the end of the text has to stop it.
  _dialogueText->setFinishCb({this, [this] { _typingSound.stop(); }});
  _coverBtn.onClick(this, &UIDialogue::onClickCoverBtn);
  _skipBtn.onClick(this, &UIDialogue::onClickSkipBtn);
  _autoToggle.onChange(this, &UIDialogue::onChangeAutoToggle);
}

void UIDialogue::init(int chapterId, CutsceneManager& manager, CutsceneController& controller) {
  cutsceneManager = &manager;
  _cutsceneController = &controller;
  _modelList = ContentsDataSet::GetCutsceneDialogueModelList(chapterId);
  if (_modelList.empty()) Log::e(fmt::format("UIDialogue error. Model list is null. ChapterID is {}", chapterId));
  // A notifying set would run `onChangeAutoToggle`, which writes the setting back and may start
  // auto mode.
  _autoToggle.setWithoutNotify(isAuto());
}

void UIDialogue::onActivate() {
  listen(MM::Key::DialogueSelect, &UIDialogue::afterDialogueSelect);
  setActive(true);
}

void UIDialogue::onDeactivate() {
  stopListening();
  _dialogueText->stop();
  setActive(false);
}

void UIDialogue::play() {
  _contentObj.setActive(true);
  buildCurrentDialogue();
}

void UIDialogue::buildCurrentDialogue() {
  // An auto step still pending from the previous row would otherwise fire later and pass over the
  // new one.
  stopAuto();
  _uiSelect->onDeactivate();
  if (_currentIndex >= _modelList.size()) return finish();
  if (current().contentType == DialogueModel::ContentType::Select) return buildSelect();
  if (current().contentType == DialogueModel::ContentType::Dialogue) {
    buildSpeaker();
  } else {
    _nameText.set("");
    showBubble(Side::Center);
  }
  buildLine();
}

void UIDialogue::buildSpeaker() {
  const auto side = current().speaker_pos_type;
  _nameText.set(nameLine(current()));
  // A row without a side takes the centre bubble and leaves both portraits as they were.
  showBubble(side == Side::NONE ? Side::Center : side);
  if (side == Side::NONE) return;
  const auto face = cutsceneManager->getHeroThumbnail(current().speaker_id, current().face);
  (side == Side::Left ? _leftHeroImage : _rightHeroImage)
      .set(face ? face : cutsceneManager->getHeroThumbnail(FallbackSpeaker, 1));
}

void UIDialogue::showBubble(Side side) {
  for (const auto& [own, bubble] : _bubbleObjDic) bubble.setActive(own == side);
  _bubbleParent.setActive(true);
}

void UIDialogue::buildLine() {
  // Being voiced matters twice: the line gets no typing sound, and auto mode waits longer after
  // it.
  const bool isVoiced = cutsceneManager->PlayDialogueVoice(current().id);
  _typingSound.stop();
  if (!isVoiced && !cutsceneManager->isTestPlay()) _typingSound = startRoutine(playTypingSound());
  _dialogueText->delayTime = cutsceneManager->getTextSpeed();
  _dialogueText->play(lineText(current(), cutsceneManager->isTestPlay()));
  if (isAuto()) startAuto(isVoiced);
}

void UIDialogue::buildSelect() {
  _bubbleParent.setActive(false);
  if (!_uiSelect->onActivate(current().chapter, current().id)) return finish();
  if (isAuto()) startAuto(false);
}

// The finishing flag wins over `next_id`, and a `next_id` of 0 means no jump: from index 4 the row
// at index 5 follows.
void UIDialogue::buildNextDialogue() {
  if (current().is_finish) return finish();
  if (current().next_id != 0) return goTo(current().next_id);
  ++_currentIndex;
  buildCurrentDialogue();
}

// Looks the row up by id, as ids need not match positions. An unknown id ends the block, and the
// index then moves on from the row being left.
void UIDialogue::goTo(int dialogueId) {
  const auto row = std::ranges::find_if(_modelList, [&](const auto& model) { return model->id == dialogueId; });
  if (row == _modelList.end()) return finish();
  _currentIndex = row - _modelList.begin();
  buildCurrentDialogue();
}

// The index moves before the controller restarts, so a block that ends at index 4 is followed by
// one that starts at 5.
void UIDialogue::finish() {
  ++_currentIndex;
  stopAuto();
  _uiSelect->onDeactivate();
  _contentObj.setActive(false);
  _cutsceneController->restart();
  cutsceneManager->StopDialogueVoice();
}

void UIDialogue::startAuto(bool isVoiced) {
  stopAuto();
  if (isChoosing()) return _uiSelect->startAuto(cutsceneManager->getAutoDelay());
  _autoPlay = startRoutine(goOnLater(isVoiced));
}

void UIDialogue::stopAuto() {
  _autoPlay.stop();
  _uiSelect->stopAuto();
}

// Waits for the text to be typed out, then for the delay. With an auto delay of 2, an unvoiced
// line stays 2 seconds more and a voiced one 2 + 5 = 7.
engine::Routine UIDialogue::goOnLater(bool isVoiced) {
  co_await engine::whilst([this] { return _dialogueText->isPlaying(); });
  co_await engine::seconds(cutsceneManager->getAutoDelay() + (isVoiced ? DELAY_TIME : 0));
  buildNextDialogue();
}

engine::Routine UIDialogue::playTypingSound() {
  for (;;) {
    SoundManager::playRealSound(SoundManager::SoundType::Effect, cutsceneManager->textSound());
    co_await engine::seconds(TypingSoundInterval);
  }
}

void UIDialogue::afterDialogueSelect(const MM::Args& args) {
  const auto answer = args.get<Ref<DialogueSelectModel>>();
  if (!answer) return Log::e("Dialogue select model is null.");
  goTo(answer->next_dialogue_id);
}

// A choice cannot be tapped away. Otherwise the first tap completes the line and the next one goes
// on.
void UIDialogue::onClickCoverBtn() {
  if (isChoosing()) return;
  _dialogueText->isPlaying() ? _dialogueText->skip() : buildNextDialogue();
}

void UIDialogue::onClickSkipBtn() {
  cutsceneManager->showAskSkipPopup();
  _typingSound.stop();
}

void UIDialogue::onChangeAutoToggle(bool isOn) {
  CSave::SetInt(AutoKey, isOn);
  stopAuto();
  // Between blocks the content is hidden and there is no row to move on from, so just the setting
  // changes.
  if (isOn && _contentObj.isShown()) startAuto(false);
}
