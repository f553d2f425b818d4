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

// Empty, with a warning, for a key that nothing defines. The battle's number and spark pools take their templates here.
Ref<engine::Prefab> loadPrefab(std::string_view key);
/// Nothing in the game calls it: figures are set by key at once (`ui::FigureView::set`), so none waits for a fallback.
Ref<engine::Figure> loadSkeleton(std::string_view key);

/// `Asset` is `engine::Prefab` or `engine::Figure`. `fail` gets the key of one that is missing or damaged.
/// Nothing in the game calls it: effects, bars, figures and voices are local and found by key at once where wanted.
template <class Asset>
void loadAsset(std::string key, Callback<Ref<Asset>> success, Callback<std::string> fail = {}) {
  engine::callNextFrame([=] {
    Ref<Asset> asset;
    engine::guarded("loading an asset", [&] { asset = Asset::find(key); });
    asset ? success(asset) : fail(key);
  });
}

/// Makes a copy of a prefab below `parent`. Neither callback comes when `parent` has gone meanwhile.
/// Nothing in the game calls it: fields and backgrounds copy through `loadScenePart` a frame later, cutscenes at once.
engine::Routine procInstantiateAsync(std::string key, Handle<engine::Object> parent, Callback<engine::Object&> success,
                                     Callback<std::string> fail = {});

}  // namespace ResourceManager
