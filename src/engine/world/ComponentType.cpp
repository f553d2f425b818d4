/*
 * Holds the names by which data reaches components, operations and properties, and follows paths
 * between objects. The engine's own types are registered during static initialisation, through the
 * same functions that other code can call. Operations and properties are lists of functions tried
 * in order of registration until one answers for the object at hand. An operation also climbs
 * through the parents, whereas a property must be on the object itself.
 */
#include "engine/world/ComponentType.h"

#include <unordered_map>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Timeline.h"
#include "engine/world/Camera.h"
#include "engine/world/Particles.h"
#include "engine/world/Picking.h"
#include "engine/world/Renderers.h"

namespace engine {
namespace {

// A type name has one entry, but components may share the name of an operation or a property, as
// "color" and "size" are shared, so those keep lists.
struct Registry {
  std::unordered_map<std::string, ComponentTypes::Type> types;
  std::unordered_map<std::string, std::vector<ComponentTypes::Operation>> operations;
  std::unordered_map<std::string, std::vector<ComponentTypes::PropertyBinder>> properties;
};

Registry& registry() {
  // Built at the first call, so static initialisers in other files may register before those of
  // this file have run.
  static Registry registry;
  return registry;
}

template <class Field>
void addObjectProperty(std::string name, Field field) {
  ComponentTypes::addProperty(std::move(name), [field](Object& object) {
    auto& target = std::invoke(field, object);
    // Both functions hold a reference into the object, so the property must not outlive it.
    return Property{[&target] { return Value(target); }, [&target](const Value& value) { value.into(target); }};
  });
}

template <class T>
ComponentType<T> colored(std::string name) {
  // The builder has no state and each call registers at once, so returning a copy of it registers
  // nothing twice.
  return ComponentType<T>(std::move(name)).property("color", &T::color).property("alpha", [](T& component) -> float& {
    return component.color.a;
  });
}

// The engine is a static library: were these registered in their own files, the linker could drop them.
const bool hasEngineTypes = [] {
  addObjectProperty("at", &Object::position);
  addObjectProperty("x", [](Object& object) -> float& { return object.position.x; });
  addObjectProperty("y", [](Object& object) -> float& { return object.position.y; });
  addObjectProperty("turn", &Object::rotation);
  addObjectProperty("scale", &Object::scale);
  ComponentTypes::addProperty("active", [](Object& object) {
    // Goes through the object's methods, since there is no plain reference to hand out here.
    return Property{[&object] { return Value(object.isActiveSelf()); },
                    [&object](const Value& value) { object.setActive(value.isOn()); }};
  });

  colored<Tint>("Tint").property("flash", &Tint::flash);
  colored<SpriteRenderer>("Sprite").property("fill", &SpriteRenderer::fill);
  colored<TextRenderer>("Text");
  colored<Particles>("Particles").operation("Emit", &Particles::play);
  colored<Skeleton>("Skeleton").property("flip", &Skeleton::isFlipped);
  ComponentType<Perspective>("Perspective");
  ComponentType<Collider>("Collider");
  ComponentType<Animator>("Animator");
  ComponentType<Timeline>("Timeline").operation("PauseTimeline", &Timeline::pause);
  // On an object that also has a VirtualCamera, "size" means the Camera's, because it is
  // registered first.
  ComponentType<Camera>("Camera").property("size", &Camera::size);
  ComponentType<CameraDirector>("CameraDirector");
  ComponentType<VirtualCamera>("VirtualCamera")
      .property("size", &VirtualCamera::size)
      .property("shake", &VirtualCamera::shakeAmplitude);
  return true;
}();

}  // namespace

namespace ComponentTypes {

// A second type of the same name replaces the first, while operations and properties add up.
void add(std::string name, Type type) { registry().types[std::move(name)] = type; }

void addOperation(std::string name, Operation operation) {
  registry().operations[std::move(name)].push_back(std::move(operation));
}

void addProperty(std::string name, PropertyBinder binder) {
  registry().properties[std::move(name)].push_back(std::move(binder));
}

const Type& type(const std::string& name) {
  if (const Type* found = findIn(registry().types, name)) return *found;
  throw Error("There is no component named {}", name);
}

void call(Object& origin, std::string_view operation) {
  const auto [path, name] = splitTarget(operation);
  if (const auto* candidates = findIn(registry().operations, name)) {
    for (Object* object = &resolve(origin, path); object; object = object->parent()) {
      // Stops at the first component that runs it, so one call never runs two. "Emit" on an object
      // without Particles goes on to its parent, and so on up to the root.
      if (std::ranges::any_of(*candidates, [&](const Operation& run) { return run(*object); })) return;
    }
  }
  throw Error("Nothing at {} has the operation {}", origin.path(), operation);
}

Property property(Object& object, const std::string& name) {
  for (const auto& bind : registry().properties[name]) {
    if (auto found = bind(object)) return std::move(*found);
  }
  throw Error("{} has no property {}", object.path(), name);
}

}  // namespace ComponentTypes

Object& resolve(Object& origin, std::string_view path) {
  if (path.empty()) return origin;
  if (path.starts_with("..") && origin.parent()) {
    // Drops the two dots and the slash: "../door" looks for "door" from the parent. A bare ".."
    // has only 2 characters to drop and leaves "", the parent itself.
    return resolve(*origin.parent(), path.substr(std::min<size_t>(3, path.size())));
  }
  // The deep search comes second, so it cannot hide what the plain one finds.
  if (Object* found = origin.find(path)) return *found;
  if (Object* found = origin.findDeep(path)) return *found;
  throw Error("{} has no object {}", origin.path(), path);
}

Object* linkedObject(Object& origin, const Json& path) { return path ? &resolve(origin, path.text()) : nullptr; }

}  // namespace engine
