#pragma once

#include <string_view>

#include "base/Json.h"
#include "drive/Driver.h"

/// A copy of one of the account's documents on the driver's server, read as a request of the account.
Json serverDocument(drive::Driver& driver, std::string_view name);
/// Waits for the rewards popup, lets its rewards come in, and backs out of it.
void closeRewards(drive::Driver& driver);
