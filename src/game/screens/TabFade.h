#pragma once

#include <utility>

#include "util/LoadingManager.h"

/// The fade behind which the bottom menu changes its tab. No touch gets through from its start until it has lifted.
namespace TabFade {

/// The holds on the touch guard that the fade has taken and not yet given back. A tab that opens without the fade must
/// not give back a hold that someone else took, such as a battle's start.
inline int heldGuards = 0;

/// With the overlays made anew, nothing is held.
inline void reset() { heldGuards = 0; }

inline void start(Callback<> showTab) {
  ++heldGuards;
  LoadingManager::startLoading(LoadingManager::LoadingType::Transparent);
  LoadingManager::startLoading(LoadingManager::LoadingType::Below, std::move(showTab));
}

/// Every tab's screen calls this when it opens; it does nothing unless the fade is up.
inline void end() {
  const int owed = std::exchange(heldGuards, 0);
  if (owed == 0) return;
  LoadingManager::endLoading(LoadingManager::LoadingType::Below, [owed] {
    for (int hold = 0; hold < owed; ++hold) LoadingManager::endLoading(LoadingManager::LoadingType::Transparent);
  });
}

}  // namespace TabFade
