#pragma once

#include "base/Json.h"

namespace sandbox {

class Call;

/// The holiday event as the event list gives it, or null outside its calendar: it runs from the 1st to the 14th of
/// each month, and shows one day longer.
Json holidayEvent(const Call& call);

}  // namespace sandbox
