#pragma once

namespace sandbox {

class Call;

/// Sets the link's level from its origin heroes, and sends "player_soul_link". Returns whether the level moved.
bool updateSoulLink(Call& call);

}  // namespace sandbox
