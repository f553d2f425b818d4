#pragma once

#include "base/Callback.h"

/// The engine's steps. The server decides each; the client pays its metal when the reply shows that it was taken.
namespace EngineLogic {

void Page(Callback<> cb);

// `grade` and `reinforce` are the engine's current ones. A failure is only logged.
void Reinforce(int grade, int reinforce, Callback<> cb);
void Upgrade(int grade, int reinforce, Callback<> cb);
/// Takes all remaining steps of the grade at once.
void PassUpgrade(int grade, int reinforce, Callback<> cb);

// The loop that buys the next step. It publishes `AutoReinforce` with whether the step stayed within the grade.
bool isAutoLevelUp();
void initAutoReinforce();
void autoLevelUp(bool isActive);
void autoLevelUpPause();
void autoLevelUpRestart();

}  // namespace EngineLogic
