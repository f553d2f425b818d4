#pragma once

#include <string>
#include <unordered_map>

#include "engine/world/Prefab.h"
#include "util/IdleCopies.h"

/// Hidden copies of prefabs, by key. The scene owns them; those destroyed with it drop out, and those unused over a
/// whole cycle of unloadings go (`IdleCopies`).
template <class T>
class PrefabPool {
 public:
  using Loader = Ref<engine::Prefab> (*)(std::string_view key);

  PrefabPool() = default;
  /// `load` finds the prefab of a key the first time that one is wanted.
  explicit PrefabPool(Loader load) : _load(load) {}

  bool hasFree(const std::string& key) { return _free[key].count() > 0; }

  /// Still hidden. Null when none is free.
  T* takeFree(const std::string& key) { return _free[key].take().get(); }

  /// When none is free, makes `batch` more under `parent` first. Null when there is no such prefab.
  T* take(const std::string& key, engine::Object& parent = engine::Object::root(), int batch = 1) {
    if (!hasFree(key)) {
      const auto prefab = _load(key);
      for (int i = 0; prefab && i < batch; ++i) _free[key].put(&prefab->instantiate<T>(parent, false));
    }
    return takeFree(key);
  }

  void put(const std::string& key, T& item) {
    item.object().setActive(false);
    _free[key].put(&item);
  }

 private:
  Loader _load = &engine::Prefab::find;
  std::unordered_map<std::string, IdleCopies<Handle<T>>> _free;
};
