#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "engine/animation/Figure.h"
#include "engine/core/Console.h"
#include "engine/core/Routine.h"
#include "engine/world/Prefab.h"

/// Prefabs and figures by key, cached. All assets are local, so an asynchronous load answers in the next frame, always:
/// the order of events does not depend on the speed of the disk. Either callback may be empty.
namespace ResourceManager {

// Empty, with a warning, for a key that nothing defines.
Ref<engine::Prefab> loadPrefab(std::string_view key);
Ref<engine::Figure> loadSkeleton(std::string_view key);

/// `Asset` is `engine::Prefab` or `engine::Figure`. `fail` gets the key of one that is missing or damaged.
template <class Asset>
void loadAsset(std::string key, Callback<Ref<Asset>> success, Callback<std::string> fail = {}) {
  engine::callNextFrame([=] {
    Ref<Asset> asset;
    engine::guarded("loading an asset", [&] { asset = Asset::find(key); });
    asset ? success(asset) : fail(key);
  });
}

/// Makes a copy of a prefab below `parent`. Neither callback comes when `parent` has gone meanwhile.
engine::Routine procInstantiateAsync(std::string key, Handle<engine::Object> parent, Callback<engine::Object&> success,
                                     Callback<std::string> fail = {});

}  // namespace ResourceManager
