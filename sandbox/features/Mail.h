#pragma once

#include <cstdint>
#include <string>

namespace sandbox {

class Call;

/// Posts a letter with a reward to the player's mailbox, kept for `lifetime` seconds (0 for ever), and tells the
/// client that there is new mail.
void postReward(Call& call, std::string title, std::string content, std::string target, int64_t amount, int id = 0,
                int64_t lifetime = 0);

}  // namespace sandbox
