#pragma once

#include "base/Callback.h"

namespace TrainingLogic {

/// Starts the training's next step.
void levelUp(int trainingId, Callback<> cb);
/// Claims a step whose time has run out.
void complete(Callback<> cb);
void completeCash(Callback<> cb);
void cancel(Callback<> cb);

}  // namespace TrainingLogic
