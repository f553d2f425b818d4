/*
 * Turns JSON definitions into trees of objects. A prefab expands its definition once, when
 * constructed, and instantiate walks the expanded tree in two passes: first objects and attached
 * components, then their settings. The copy stays inactive until all is configured, and is
 * destroyed if a step throws.
 */
#include "engine/world/Prefab.h"

#include <cctype>

#include "engine/world/Catalog.h"
#include "engine/world/ComponentType.h"
#include "engine/world/Layers.h"

namespace engine {
namespace {

bool isChild(std::string_view key) { return key.starts_with('/') && key != "//"; }
bool isComponent(std::string_view key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

Json expandedTree(const Json& definition) {
  const Json own = Prefab::catalog().expand(definition);
  Json node = own;
  // Walks `own` while `node` is changed, as setting or erasing keys in the container being walked
  // could upset the loop.
  for (const auto& [key, child] : own.members()) {
    if (!isChild(key)) continue;
    if (child) {
      node.set(key, expandedTree(child));
    } else {
      node.erase(key);  // removed once more, after a base had removed it
    }
  }
  return node;
}

struct Unconfigured {
  // These refer into the prefab's tree and the new copy, so the list must not outlive either.
  const ComponentTypes::Type& type;
  Component& component;
  const Json& settings;
};

void build(Object& object, const Json& node, std::vector<Unconfigured>& waiting) {
  object.position = vec3Of(node["at"]);
  object.rotation = node["turn"].asFloat(0);
  object.scale = vec2Of(node["scale"], {1, 1});
  if (node["layer"]) object.layer = Layers::id(node["layer"].text());
  // Children come first, so their components stand in the list, and are configured, before those
  // of their parent.
  for (const auto& [key, child] : node.members()) {
    if (isChild(key)) build(object.createChild(key.substr(1), child["active"].asBool(true)), child, waiting);
  }
  for (const auto& [key, settings] : node.members()) {
    if (!isComponent(key)) continue;
    const auto& type = ComponentTypes::type(key);
    waiting.push_back({type, type.attach(object), settings});
  }
}

}  // namespace

Catalog& Prefab::catalog() {
  static Catalog catalog("prefabs");
  return catalog;
}

Ref<Prefab> Prefab::find(std::string_view key) {
  return catalog().cached<Prefab>(
      key, [&](const Json& definition) { return makeRef<Prefab>(std::string(key), definition); });
}

Prefab::Prefab(std::string key, const Json& definition) : _key(std::move(key)), _root(expandedTree(definition)) {}

Object& Prefab::instantiate(Object& parent, bool active) const {
  // "units/hero.json" gives "hero". Without a slash, rfind's npos + 1 wraps to 0 and the whole key
  // is taken.
  const auto fileName = _key.substr(_key.rfind('/') + 1);
  Object& copy = parent.createChild(fileName.substr(0, fileName.find('.')), false);
  try {
    std::vector<Unconfigured> waiting;
    build(copy, _root, waiting);
    for (const auto& [type, component, settings] : waiting) type.configure(component, settings);
  } catch (const std::exception& failure) {
    copy.destroy();
    throw Error("The prefab {} is faulty: {}", _key, failure.what());
  }
  copy.setActive(active && _root["active"].asBool(true));
  return copy;
}

}  // namespace engine
