/*
 * Opens a question's popup.
 */
#include "control/ui/Choice.h"

#include "control/ui/UIManager.h"
#include "engine/core/Routine.h"

void Choice::ask(UI::Type type) const {
  // The copied `done` can outlive this question.
  if (!UIManager::show(type, {{KEY, *this}})) engine::callNextFrame([done = done] { done(false); });
}
