#pragma once

#include "base/Callback.h"

namespace LaboratoryLogic {

/// Starts the research's next step.
void levelUp(int laboratoryId, Callback<> cb);
/// Claims a step whose time has run out.
void complete(Callback<> cb);
void completeCash(Callback<> cb);
void cancel(Callback<> cb);

}  // namespace LaboratoryLogic
