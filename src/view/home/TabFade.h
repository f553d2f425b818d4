#pragma once

#include "util/LoadingManager.h"

/// The fade behind which the bottom menu changes its tab. No touch gets through from its start until it has lifted.
namespace TabFade {

inline void start(Callback<> showTab) {
  LoadingManager::startLoading(LoadingManager::LoadingType::Transparent);
  LoadingManager::startLoading(LoadingManager::LoadingType::Below, std::move(showTab));
}

/// Every tab's screen calls this when it opens.
inline void end() {
  LoadingManager::endLoading(LoadingManager::LoadingType::Below,
                             [] { LoadingManager::endLoading(LoadingManager::LoadingType::Transparent); });
}

}  // namespace TabFade
