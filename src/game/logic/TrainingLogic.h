#pragma once

#include "base/Callback.h"

namespace TrainingLogic {

/// Starts the training's next step.
void levelUp(int trainingId, Callback<> cb);
/// Claims a step whose time has run out. `failCb` runs after a refusal has been shown.
void complete(Callback<> cb, Callback<> failCb = {});
void completeCash(Callback<> cb);
void cancel(Callback<> cb);

}  // namespace TrainingLogic
