/*
 * Maintains the tree of objects, in which a parent owns its children, and tells components when
 * their state changes. A component is live while it is enabled and its object and all ancestors
 * are active; changes to either side end in `refreshLiveness`, which updates the frame lists and
 * calls the hooks. Destroying only queues an object, and `removeDestroyed` takes it out of the
 * tree later.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "base/Error.h"
#include "engine/core/Console.h"
#include "engine/core/FrameHooks.h"

namespace engine {
namespace {

// Handles, not plain pointers: an entry may be gone by its turn, for instance with its parent, and
// is then skipped.
std::vector<Handle<Object>> destroyed;
int64_t objectsCreated = 0;

}  // namespace

void Component::setEnabled(bool enabled) {
  _isEnabled = enabled;
  // Before the component is attached only the flag is kept; `adopt` applies it.
  if (_object) refreshLiveness();
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (_object->isActiveInHierarchy()) return _routines.start(std::move(routine));
  Console::warning(fmt::format("A routine cannot start on the hidden object {}", _object->path()));
  return {};
}

void Component::refreshLiveness() {
  const bool live = _isEnabled && _object->isActiveInHierarchy();
  if (live == _isLive) return;
  // Set before the hook runs, so a hook that enables or disables its own component compares
  // against the new state.
  _isLive = live;
  if (_frameHooks != 0) live ? FrameHooks::add(*this) : FrameHooks::remove(*this);
  guarded(_object->name, [&] { live ? onEnabled() : onDisabled(); });
}

Object::Object(std::string name, Object* parent, bool active)
    : name(std::move(name)),
      _parent(parent),
      _isActiveSelf(active),
      _isActiveInHierarchy(active && (!parent || parent->_isActiveInHierarchy)) {
  ++objectsCreated;
}

Object& Object::root() {
  // Never destroyed: at exit, components may refer to statics that are already gone.
  static auto& root = *new Object("", nullptr, true);
  return root;
}

int64_t Object::createdCount() { return objectsCreated; }

Object& Object::createChild(std::string childName, bool active) {
  return *_children.emplace_back(new Object(std::move(childName), this, active));
}

void Object::destroy() {
  // The root has no parent and is never queued.
  if (_parent) destroyed.emplace_back(this);
}

void Object::removeDestroyed() {
  // By index: a hook may destroy more.
  for (size_t i = 0; i < destroyed.size(); ++i) {
    Object* object = destroyed[i].get();
    if (!object) continue;
    // Hiding first stops the routines and runs `onDisabled` on what was live, ahead of
    // `onDestroyed`.
    object->setActive(false);
    for (Component* component : object->getAllInChildren<Component>()) {
      guarded(object->name, [&] { component->onDestroyed(); });
    }
    object->setActive(false);  // in case a hook showed it again
    // The returned owner is dropped at once, which frees the object and its subtree.
    object->detach();
  }
  destroyed.clear();
}

Affine Object::worldTransform() const {
  const auto local = Affine::from(position.xy(), rotation, scale);
  return _parent ? _parent->worldTransform() * local : local;
}

Vec3 Object::worldPosition() const {
  Vec3 place = position;
  // Carries the point up through each ancestor. A child at (3, 1, 1) under a parent at (10, 0, 2)
  // with scale 2 and no turn lands at (16, 2, 3): depth is added, never scaled.
  for (const Object* above = _parent; above; above = above->_parent) {
    const Vec2 moved = Affine::from(above->position.xy(), above->rotation, above->scale).apply(place.xy());
    place = {moved.x, moved.y, place.z + above->position.z};
  }
  return place;
}

void Object::setWorldPosition(Vec3 place) {
  if (!_parent) return;
  // Under a parent that flattens the plane the inverse is the identity, so x and y are taken as
  // they are.
  const Vec2 local = _parent->worldTransform().inverse().apply(place.xy());
  // The parent's depth in the world, added up as `worldPosition` adds it, without turning its places: the cameras
  // and the floating numbers are placed in every frame.
  float depth = _parent->position.z;
  for (const Object* above = _parent->_parent; above; above = above->_parent) depth = depth + above->position.z;
  position = {local.x, local.y, place.z - depth};
}

void Object::setActive(bool active) {
  if (active == _isActiveSelf) return;
  _isActiveSelf = active;
  announceRearrangement();
  refreshActivity();
}

void Object::announceRearrangement() {
  // By index, since a hook may add components and so move the vector's storage.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->onRearranged();
}

// The whole subtree is marked before any hook runs, so that a hook sees its children in their new state.
void Object::refreshActivity() {
  std::vector<Object*> changed;
  markActivity(changed);
  for (Object* object : changed) {
    for (size_t i = 0; i < object->_components.size(); ++i) {
      Component& component = *object->_components[i];
      // Read afresh for each component, because an earlier hook may have changed the activity
      // again.
      if (!object->_isActiveInHierarchy) component.stopAllRoutines();
      component.refreshLiveness();
    }
  }
}

void Object::markActivity(std::vector<Object*>& changed) {
  const bool active = _isActiveSelf && (!_parent || _parent->_isActiveInHierarchy);
  // Descendants depend on what lies above only through this flag, so an unchanged one ends the
  // descent.
  if (active == _isActiveInHierarchy) return;
  _isActiveInHierarchy = active;
  changed.push_back(this);
  for (const auto& child : _children) child->markActivity(changed);
}

// Hands over ownership but leaves `_parent` as it was, so the caller must reinsert the object or
// let it go. Needs a parent.
std::unique_ptr<Object> Object::detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + siblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::setParent(Object& parent) {
  // Starts at the new parent itself, so an object can go neither under itself nor under its own
  // descendant, which would cut a loop off from the tree.
  for (const Object* above = &parent; above; above = above->_parent) {
    if (above == this) throw Error("{} cannot become a child of {}", path(), parent.path());
  }
  auto self = detach();
  parent._children.push_back(std::move(self));
  _parent = &parent;
  announceRearrangement();
  refreshActivity();
}

int Object::siblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
  if (!_parent) return;
  auto self = detach();
  auto& siblings = _parent->_children;
  // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
  announceRearrangement();
}

Object* Object::find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : _children) {
    if (child->name != path.substr(0, slash)) continue;
    // The first child of that name decides: if the rest of the path is not under it, a later
    // namesake is not tried.
    return slash == path.npos ? child.get() : child->find(path.substr(slash + 1));
  }
  return nullptr;
}

// Depth first, so a match deep under the first child wins over the second child itself.
Object* Object::findDeep(std::string_view wanted) const {
  for (const auto& child : _children) {
    if (child->name == wanted) return child.get();
    if (Object* match = child->findDeep(wanted)) return match;
  }
  return nullptr;
}

// Leaves out the root: its child "menu" has the path "menu", and a child "ok" of that has
// "menu/ok".
std::string Object::path() const { return _parent && _parent->_parent ? _parent->path() + "/" + name : name; }

void Object::adopt(std::unique_ptr<Component> component, uint8_t frameHooks) {
  Component& added = *_components.emplace_back(std::move(component));
  added._object = this;
  added._frameHooks = frameHooks;
  guarded(name, [&] { added.onAttached(); });
  // Comes last, so `onAttached` precedes the `onEnabled` called from here, and a failure in the
  // former does not keep the component from going live.
  added.refreshLiveness();
}

}  // namespace engine
