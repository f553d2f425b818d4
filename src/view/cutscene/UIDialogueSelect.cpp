/*
 * Fills the answer buttons from the data set and publishes the answer taken, whether tapped or
 * picked at random after a delay.
 */
#include "view/cutscene/UIDialogueSelect.h"

#include "base/Random.h"
#include "game/data_set/ContentsDataSet.h"
#include "util/Locale.h"
#include "util/MM.h"

UIDialogueSelect::UIDialogueSelect(ui::Node root) : View(std::move(root)) {
  for (size_t i = 0; i < _slotArr.size(); ++i) {
    // Bound once, the handler looks the answer up when clicked, so it follows whatever
    // `onActivate` loaded last.
    _slotArr[i].onClick(this, [this, i] { MM::pub(MM::Key::DialogueSelect, _answers.at(i)); });
  }
}

bool UIDialogueSelect::onActivate(int chapterId, int dialogueId) {
  _answers = ContentsDataSet::GetCutsceneSelectModelList(chapterId, dialogueId);
  for (size_t i = 0; i < _slotArr.size(); ++i) {
    _slotArr[i].setActive(i < _answers.size());
    if (i >= _answers.size()) continue;
    _slotArr[i].setText(
        Locale::get(fmt::format("CUTSCENE.DIALOGUE_SELECT_{}_{}_{}", chapterId, dialogueId, _answers[i]->id)));
  }
  setActive(!_answers.empty());
  return !_answers.empty();
}

void UIDialogueSelect::startAuto(float delay) {
  stopAuto();
  // The pick is made before the wait and handed to the routine, which therefore doesn't read
  // `_answers` later.
  _autoRoutine = startRoutine(answerLater(Random::shared().pick(_answers), delay));
}

engine::Routine UIDialogueSelect::answerLater(Ref<DialogueSelectModel> answer, float delay) {
  co_await engine::seconds(delay);
  MM::pub(MM::Key::DialogueSelect, answer);
}
