#pragma once

#include <string>

namespace sandbox {

class Call;
struct Reward;

/// Puts a letter with a reward into the player's mailbox, kept for a week, and tells the client that mail waits.
void postReward(Call& call, std::string title, std::string content, const Reward& reward);

}  // namespace sandbox
