#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

struct ResultItem;

namespace HolidayEventLogic {

void Buy(int holidayEventId, int shopId, int pickId, int count, Callback<Ref<ResultItem>> cb);
/// Notes that the package popup has been seen. A failure lets the walk of offers go on.
void ViewPopup(int holidayEventId, Callback<> cb);

}  // namespace HolidayEventLogic
