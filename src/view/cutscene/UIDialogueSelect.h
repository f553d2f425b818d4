#pragma once

#include "engine/ui/View.h"

struct DialogueSelectModel;

/// The answers of a choice in a dialogue. The one taken is published as `DialogueSelect`.
class UIDialogueSelect final : public ui::View {
 public:
  explicit UIDialogueSelect(ui::Node root);

  /// False, and hidden, for a row without answers.
  bool onActivate(int chapterId, int dialogueId);
  void onDeactivate() { setActive(false); }

  /// Takes a random answer after `delay` seconds.
  void startAuto(float delay);
  void stopAuto() { _autoRoutine.stop(); }

 private:
  engine::Routine answerLater(Ref<DialogueSelectModel> answer, float delay);

  std::vector<ui::Button> _slotArr = childrenOf("answers");
  RefList<DialogueSelectModel> _answers;
  engine::RoutineHandle _autoRoutine;
};
