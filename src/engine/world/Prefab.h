#pragma once

#include <string>
#include <string_view>

#include "base/Error.h"
#include "base/Json.h"
#include "engine/core/Object.h"

namespace engine {

class Catalog;

/// The template of a tree of objects with their components, authored in assets/prefabs. See docs/art.md.
class Prefab {
 public:
  /// Empty for a key that nothing defines.
  static Ref<Prefab> find(std::string_view key);
  static Catalog& catalog();

  Prefab(std::string key, const Json& definition);

  const std::string& key() const { return _key; }

  /// Makes a copy as the last child of `parent`. Throws `Error` for a faulty definition.
  Object& instantiate(Object& parent = Object::root(), bool active = true) const;

  /// The same, answering the `T` on the copy's root.
  template <class T>
  T& instantiate(Object& parent = Object::root(), bool active = true) const {
    Object& copy = instantiate(parent, active);
    if (T* component = copy.get<T>()) return *component;
    copy.destroy();
    throw Error("The prefab {} is no {}", _key, typeName<T>());
  }

 private:
  std::string _key;
  Json _root;
};

}  // namespace engine
