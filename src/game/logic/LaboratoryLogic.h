#pragma once

#include "base/Callback.h"

namespace LaboratoryLogic {

/// Starts the research's next step.
void levelUp(int laboratoryId, Callback<> cb);
/// Claims a step whose time has run out. `failCb` runs after a refusal has been shown.
void complete(Callback<> cb, Callback<> failCb = {});
void completeCash(Callback<> cb);
void cancel(Callback<> cb);

}  // namespace LaboratoryLogic
