#pragma once

#include <string_view>

namespace sandbox {

class Call;

/// Opens every content whose condition is met, and sends "player_contents". For the replies after which the client
/// announces what is new.
void openContents(Call& call);
bool isContentOpen(Call& call, std::string_view contentsType);

}  // namespace sandbox
