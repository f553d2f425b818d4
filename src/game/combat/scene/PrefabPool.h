#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "base/Containers.h"
#include "engine/world/Prefab.h"

/// Hidden copies of prefabs, by key, first in first out. The scene owns them; those destroyed with it drop out.
template <class T>
class PrefabPool {
 public:
  bool hasFree(const std::string& key) {
    auto& queue = _free[key];
    while (!queue.empty() && !queue.front()) queue.pop_front();
    return !queue.empty();
  }

  /// Still hidden. Null when none is free.
  T* takeFree(const std::string& key) {
    if (!hasFree(key)) return nullptr;
    auto& queue = _free[key];
    T* taken = queue.front().get();
    queue.pop_front();
    return taken;
  }

  /// When none is free, makes `batch` more under `parent` first. Null when there is no such prefab.
  T* take(const std::string& key, engine::Object& parent = engine::Object::root(), int batch = 1) {
    if (!hasFree(key)) {
      const auto prefab = engine::Prefab::find(key);
      for (int i = 0; prefab && i < batch; ++i) _free[key].emplace_back(&prefab->instantiate<T>(parent, false));
    }
    return takeFree(key);
  }

  void put(const std::string& key, T& item) {
    item.object().setActive(false);
    if (auto& queue = _free[key]; !contains(queue, &item)) queue.emplace_back(&item);
  }

 private:
  std::unordered_map<std::string, std::deque<Handle<T>>> _free;
};
