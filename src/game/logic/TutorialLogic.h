#pragma once

#include "base/Callback.h"

namespace TutorialLogic {

/// `cb` is let go of once it has been called, or uncalled when the request fails, and with it what it holds, such as
/// the caller's touch guard.
void ViewTutorial(int tutorialId, Callback<> cb);
/// Saves the new captain's name and look, as the editor has set them on the local records.
void TutorialCaptainCustom(Callback<> cb);

}  // namespace TutorialLogic
