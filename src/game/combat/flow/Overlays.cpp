#include "game/combat/flow/Overlays.h"

namespace Overlays {

engine::Routine cover(Type type, float time) {
  // The overlay lets go of its callback in every one of those cases, but calls it only in the first.
  auto token = std::make_shared<char>();
  const std::weak_ptr<char> held = token;
  LoadingManager::startLoading(type, [token = std::move(token)] {}, time);
  co_await engine::until([held] { return held.expired(); });
}

void lift(Type type) {
  if (LoadingManager::GetNowLoading(type)) LoadingManager::endLoading(type);
}

}  // namespace Overlays
