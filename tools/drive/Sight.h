#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Widgets.h"

namespace drive {

/// What a player would take for a fault in what is shown, one line each: a rewards popup with nothing in it, a goal's
/// count past the goal, and a text under the tutorial's pointer. `roots` are the roots in sight under their SCREEN
/// names. Cheap enough to be asked after every move.
std::vector<std::string> faultsInSight(const std::vector<std::pair<std::string, ui::Node>>& roots);
/// Whether the player can read what the node shows: it is shown and drawn, its middle lies on the screen, and no page,
/// popup or veil is drawn over it there.
bool isInSight(const ui::Node& node);
/// Whether the screen of that SCREEN name is a popup, which stands over the page under it.
bool isPopup(std::string_view screen);

}  // namespace drive
