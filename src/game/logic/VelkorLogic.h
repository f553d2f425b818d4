#pragma once

#include "base/Callback.h"

namespace VelkorLogic {

void Page(Callback<> cb);
/// Chooses the vessel to fly.
void Change(int velkorId, Callback<> cb);

}  // namespace VelkorLogic
