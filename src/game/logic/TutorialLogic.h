#pragma once

#include "base/Callback.h"

namespace TutorialLogic {

/// The caller holds the transparent veil; a failure lifts it.
void ViewTutorial(int tutorialId, Callback<> cb);
/// Saves the new captain's name and look, as the editor has set them on the local records.
void TutorialCaptainCustom(Callback<> cb);

}  // namespace TutorialLogic
