#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "control/ui/UIManager.h"
#include "util/LoadingManager.h"

/// The fade behind which the bottom menu changes its tab. No touch gets through from its start until it has lifted.
namespace TabFade {

/// The holds on the touch guard that the fade has taken and not yet given back. A tab that opens without the fade gives
/// back none, so a hold that someone else took, such as a battle's start, stays theirs.
inline std::vector<std::shared_ptr<const void>> heldGuards;

/// With the overlays made anew, nothing is held.
inline void reset() { heldGuards.clear(); }

/// Every tab's screen calls this when it opens; it does nothing unless the fade is up. The holds go once the fade has
/// lifted, or with the overlay.
inline void end() {
  if (heldGuards.empty()) return;
  LoadingManager::endLoading(LoadingManager::LoadingType::Below, [owed = std::exchange(heldGuards, {})] {});
}

/// Shows `screen` once the fade covers the screen. A screen that fails to open, or is open already, never calls `end`:
/// the fade lifts for it then, rather than stay up over what is left.
inline void start(UI::Type screen, Param param = {}) {
  heldGuards.push_back(LoadingManager::holdTransparent());
  LoadingManager::startLoading(LoadingManager::LoadingType::Below, [screen, param = std::move(param)] {
    if (!UIManager::show(screen, param)) end();
  });
}

}  // namespace TabFade
