#pragma once

#include "base/Callback.h"

namespace TutorialLogic {

/// The caller holds the transparent veil; a failure lifts it.
void ViewTutorial(int tutorialId, Callback<> cb);
/// Saves the name and the look that the creation screens have set on the local records.
void TutorialCaptainCustom(Callback<> cb);

}  // namespace TutorialLogic
