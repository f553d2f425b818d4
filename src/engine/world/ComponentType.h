#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Json.h"
#include "engine/animation/Curve.h"
#include "engine/core/Object.h"

namespace engine {

/// Something of one object that a clip can move.
struct Property {
  std::function<Value()> get;
  std::function<void(const Value&)> set;
};

/// What data may name of the code: components, their operations and their properties.
namespace ComponentTypes {

struct Type {
  Component& (*attach)(Object&);
  void (*configure)(Component&, const Json&);
};
/// Each answers false or nothing for an object that lacks the component.
using Operation = std::function<bool(Object&)>;
using PropertyBinder = std::function<std::optional<Property>(Object&)>;

void add(std::string name, Type type);
void addOperation(std::string name, Operation operation);
void addProperty(std::string name, PropertyBinder binder);

// Each throws `Error` for a name that leads nowhere.
const Type& type(const std::string& name);
/// Runs "operation" or "path.operation" on the first component that has it, from that object upwards.
void call(Object& origin, std::string_view operation);
Property property(Object& object, const std::string& name);

}  // namespace ComponentTypes

/// Makes a component known to prefabs, clips and timelines. When `T` has `configure(const Json&)`, a prefab calls it
/// once the whole tree stands, children first, and before anything is shown.
///
///     const auto type = ComponentType<Door>("Door").operation("Open", &Door::Open).property("gap", &Door::gap);
template <class T>
class ComponentType {
 public:
  explicit ComponentType(std::string name) {
    ComponentTypes::add(std::move(name), {[](Object& object) -> Component& { return object.add<T>(); }, configure});
  }

  template <class Method>
  ComponentType& operation(std::string name, Method method) {
    ComponentTypes::addOperation(std::move(name), [method](Object& object) {
      T* component = object.get<T>();
      if (component) std::invoke(method, *component);
      return component != nullptr;
    });
    return *this;
  }

  /// `field` is a data member, or a function that answers a reference to a number, a flag or a colour.
  template <class Field>
  ComponentType& property(std::string name, Field field) {
    ComponentTypes::addProperty(std::move(name), [field](Object& object) -> std::optional<Property> {
      T* component = object.get<T>();
      if (!component) return std::nullopt;
      auto& target = std::invoke(field, *component);
      return Property{[&target] { return Value(target); }, [&target](const Value& value) { value.into(target); }};
    });
    return *this;
  }

 private:
  static void configure(Component& component, const Json& json) {
    if constexpr (requires(T& own) { own.configure(json); }) static_cast<T&>(component).configure(json);
  }
};

/// The object that data names from `origin`: "" is itself and ".." its parent; a single name may lie at any depth.
/// Throws `Error` when there is none.
Object& resolve(Object& origin, std::string_view path);

/// The object that an authored field names, or null for an absent field.
Object* linkedObject(Object& origin, const Json& path);

/// The `T` on or below the object that an authored field names, or null for an absent field.
template <class T>
T* linked(Object& origin, const Json& path) {
  if (!path) return nullptr;
  Object& object = resolve(origin, path.text());
  if (T* component = object.getInChildren<T>()) return component;
  throw Error("{} has no {}", object.path(), typeName<T>());
}

/// The `T`s on and below the objects that an authored field, a path or a list of paths, names.
template <class T>
std::vector<T*> linkedAll(Object& origin, const Json& paths) {
  std::vector<T*> found;
  for (const Json& path : paths.isText() ? Json::array({paths}) : paths) {
    append(found, resolve(origin, path.text()).getAllInChildren<T>());
  }
  return found;
}

}  // namespace engine
