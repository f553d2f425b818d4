#pragma once

#include <string>

#include "base/Callback.h"

namespace TutorialLogic {

/// The caller holds the transparent veil; a failure lifts it.
void ViewTutorial(int tutorialId, Callback<> cb);
/// Saves a new captain's name, together with the look that the editor has set on the local record.
void TutorialCaptainCustom(const std::string& name, Callback<> cb);

}  // namespace TutorialLogic
