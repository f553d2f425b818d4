/*
 * Finds prefabs and figures by key, reporting a missing one as a console defect, and copies a
 * prefab below a parent one frame after the request.
 */
#include "control/resource/AssetLoading.h"

namespace ResourceManager {
namespace {

template <class Asset>
Ref<Asset> findOrWarn(std::string_view kind, std::string_view key) {
  auto asset = Asset::find(key);
  if (!asset) engine::Console::defect(fmt::format("ResourceManager :: {} Load Failed - {}", kind, key));
  return asset;
}

}  // namespace

Ref<engine::Prefab> loadPrefab(std::string_view key) { return findOrWarn<engine::Prefab>("Prefab", key); }

Ref<engine::Figure> loadSkeleton(std::string_view key) { return findOrWarn<engine::Figure>("Skeleton", key); }

engine::Routine procInstantiateAsync(std::string key, Handle<engine::Object> parent, Callback<engine::Object&> success,
                                     Callback<std::string> fail) {
  co_await engine::nextFrame();
  if (!parent) co_return;
  engine::Object* copy = nullptr;
  // An error in here leaves `copy` null, so a damaged prefab ends in `fail` like a missing one.
  // The callbacks run outside the guard.
  engine::guarded("loading an asset", [&] {
    if (const auto prefab = engine::Prefab::find(key)) copy = &prefab->instantiate(*parent);
  });
  copy ? success(*copy) : fail(key);
}

}  // namespace ResourceManager
