#pragma once

#include <cstdint>
#include <string>

#include "sandbox/core/Call.h"

namespace sandbox {

/// Puts a letter with one reward into the player's mailbox; a `lifetime` of 0 keeps it until it is received.
void postMail(Call& call, const std::string& title, const std::string& content, const std::string& target,
              int64_t amount, int id = 0, int64_t lifetime = 0);

}  // namespace sandbox
