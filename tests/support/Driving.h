#pragma once

#include <string_view>

#include "base/Json.h"
#include "drive/Driver.h"

/// A copy of one of the account's documents on the driver's server, read as a request of the account.
Json serverDocument(drive::Driver& driver, std::string_view name);
/// Has the account's counters say that it recruited this many knights today, as the guild's missions count them.
void recruitToday(drive::Driver& driver, int pulls);
/// Waits for the rewards popup, lets its rewards come in, and backs out of it.
void closeRewards(drive::Driver& driver);
