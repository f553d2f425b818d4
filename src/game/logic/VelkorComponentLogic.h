#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"

struct ResultItem;

namespace VelkorComponentLogic {

/// Opens a box; `cb` receives the id of the roll.
void Pick(Callback<int64_t> cb);
/// Fits a waiting roll, or with `isSelectTemp` false sells it.
void Select(int64_t componentId, bool isSelectTemp, Callback<RefList<ResultItem>> cb);
/// Raises the workshop.
void LevelUp(Callback<> cb);
/// Sells every waiting roll.
void SellComponentTemp(Callback<RefList<ResultItem>> cb);
/// Opens box after box while `IsAutoPick` is set, and publishes `VelkorComponentAutoResult` after each. It clears the
/// flag when the boxes run out or a request fails. A loop that is still running carries on alone.
void AutoPick();

}  // namespace VelkorComponentLogic
