#pragma once

#include <string>
#include <string_view>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "base/Tracked.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Definitions by key, gathered from every JSON file in one folder of the assets. A definition may start from
/// another (`"base"`), fill in its `$(parameters)` (`"with"`), and have a `*` in its key. See docs/art.md.
class Catalog : public Tracked {
 public:
  explicit Catalog(std::string_view folder);
  /// A copy lets go of what it built on its own.
  Catalog(const Catalog& other);
  Catalog& operator=(const Catalog& other) = default;

  /// Adds the members of `definitions`, in place of those with the same keys.
  void define(const Json& definitions);
  /// With its bases merged in and its parameters filled in, less the member `leftOut` when one is named. Absent for a
  /// key that nothing, or no base, defines.
  Json find(std::string_view key, std::string_view leftOut = {}) const;
  /// The same for a definition that stands inside another. Throws when its base is not defined.
  Json expand(const Json& definition) const;
  /// Those without a `*`.
  std::vector<std::string> keys() const;

  /// What `make` builds from the definition, built once for each key and kept while it is in use: an unloading of the
  /// unused assets lets go of what nothing else holds and nobody asked for since the unloading before. Empty when there
  /// is no definition.
  template <class T, class Make>
  Ref<T> cached(std::string_view key, Make make) {
    return cachedAs<T>(std::string(key), key, {}, make);
  }
  /// The same from the definition less its member `leftOut`, kept apart from what `cached` builds from the whole.
  template <class T, class Make>
  Ref<T> cachedWithout(std::string_view key, std::string_view leftOut, Make make) {
    return cachedAs<T>(fmt::format("{}\n-{}", key, leftOut), key, leftOut, make);
  }
  /// What `cached` has built from the whole definition and keeps, which counts as asking for it; empty when it has
  /// built nothing for the key.
  template <class T>
  Ref<T> built(std::string_view key) {
    auto* built = findIn(_built, std::string(key));
    if (!built || !built->value) return nullptr;
    built->isAsked = true;
    return Ref<T>(std::static_pointer_cast<T>(built->value));
  }

 private:
  template <class T, class Make>
  Ref<T> cachedAs(const std::string& builtKey, std::string_view key, std::string_view leftOut, Make make) {
    if (auto* built = findIn(_built, builtKey)) {
      built->isAsked = true;
      return Ref<T>(std::static_pointer_cast<T>(built->value));
    }
    const Json definition = find(key, leftOut);
    const Ref<T> built = definition ? make(definition) : nullptr;
    _built[builtKey] = {built.shared()};
    return built;
  }
  Json inherited(std::string_view key, int depth) const;
  Json inherit(const Json& definition, int depth) const;

  OrderedMap<std::string, Json> _definitions;
  OrderedMap<std::string, Json> _patterns;
  struct Built {
    std::shared_ptr<void> value;  // none for a key that nothing defines, which is kept
    bool isAsked = true;          // since the last unloading
  };
  void listenForUnloadings();
  void letGoOfUnused();

  OrderedMap<std::string, Built> _built;
};

/// `base` with the members of `changes` laid over it at every depth. A null removes a member.
Json merged(Json base, const Json& changes);

/// None for an absent value.
Json::Object membersOf(const Json& json);

// Authored values. One number stands for both axes of a `Vec2`.
Vec2 vec2Of(const Json& json, Vec2 fallback = {});
Vec3 vec3Of(const Json& json);
Color colorOf(const Json& json, Color fallback = {});

template <NamedEnum E>
E enumOf(const Json& json, E fallback = {}) {
  if (!json) return fallback;
  if (const auto member = parseEnum<E>(json.text())) return *member;
  throw Error("\"{}\" is no {}", json.text(), typeName<E>());
}

}  // namespace engine
