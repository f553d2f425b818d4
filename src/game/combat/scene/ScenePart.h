#pragma once

#include "engine/core/Console.h"
#include "engine/world/Prefab.h"

/// A copy of a prefab under `parent`. Null, with a message, when it is missing or faulty: the battle goes on without.
template <class T>
T* loadScenePart(const std::string& key, engine::Object& parent) {
  T* part = nullptr;
  engine::guarded(key, [&] {
    if (const auto prefab = engine::Prefab::find(key)) part = &prefab->instantiate<T>(parent);
  });
  if (!part) engine::Console::defect(key + " load asset is failed. check.");
  return part;
}
