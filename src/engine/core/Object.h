#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Tracked.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Geometry.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;

/// Behaviour attached to a scene object, which owns it. Keep one across frames in a `Handle`.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// Not yet available in the constructor: use `onAttached`.
  Object& object() const { return *_object; }

  bool isEnabled() const { return _isEnabled; }
  void setEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool isLive() const { return _isLive; }

  /// The routine stops when the object is hidden or destroyed. On a hidden object it is refused with a warning.
  RoutineHandle startRoutine(Routine routine);
  void stopAllRoutines() { _routines.stopAll(); }

  // The hooks, in the order in which they run. Each runs under the net.
  virtual void onAttached() {}
  virtual void onEnabled() {}
  /// Once, before the first update.
  virtual void onStart() {}
  virtual void onUpdate() {}
  /// After the updates and routines: where skeletons, animators and timelines advance.
  virtual void onAnimate() {}
  virtual void onLateUpdate() {}
  virtual void onDisabled() {}
  virtual void onDestroyed() {}
  /// The object's own active flag, parent or place among its siblings has changed, whether it is in sight or not.
  virtual void onRearranged() {}

 protected:
  /// For a hook with nothing to do for a while, which the frame then calls no more until `resumeHook`; enabled again,
  /// the component has all of its hooks back.
  void pauseHook(FrameHook hook) { FrameHooks::pause(*this, hook); }
  void resumeHook(FrameHook hook) { FrameHooks::resume(*this, hook); }

 private:
  friend class Object;
  friend class FrameHooks;

  void refreshLiveness();

  Object* _object = nullptr;
  RoutineHost _routines;
  std::array<int, 4> _hookSlots{-1, -1, -1, -1};  // by `FrameHook`: its places in the frame loop's lists
  uint64_t _hookOrder = 0;                        // when it was last enabled, which orders the lists
  /// Which of `onStart`, `onUpdate`, `onAnimate` and `onLateUpdate` its class may have of its own, by `FrameHook`.
  uint8_t _frameHooks = 0;
  bool _isEnabled = true;
  bool _isLive = false;
  bool _hasStarted = false;
};

/// A node of the scene tree, owned by its parent. Keep one across frames in a `Handle`.
class Object final : public Tracked {
 public:
  /// The parent of everything; lives as long as the process.
  static Object& root();
  /// How many objects have ever been made, to tell that pools work.
  static int64_t createdCount();

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Object& createChild(std::string name, bool active = true);
  /// Hides nothing yet: the object and its children go at the end of the frame.
  void destroy();

  std::string name;
  /// Which cameras see it; 0 for those that see its parent.
  int layer = 0;
  // Relative to the parent.
  Vec3 position;
  float rotation = 0;  // degrees, counter-clockwise
  Vec2 scale{1, 1};

  Affine worldTransform() const;
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 place);

  bool isActiveSelf() const { return _isActiveSelf; }
  bool isActiveInHierarchy() const { return _isActiveInHierarchy; }
  void setActive(bool active);

  Object* parent() const { return _parent; }
  /// Makes this the last child of `parent`, keeping its local transform.
  void setParent(Object& parent);
  const std::vector<std::unique_ptr<Object>>& children() const { return _children; }
  int siblingIndex() const;
  /// Clamped to the existing places.
  void setSiblingIndex(int index);

  /// The descendant at a path of names such as "deck/cell_3", or null.
  Object* find(std::string_view path) const;
  /// The first descendant of that name at any depth, or null.
  Object* findDeep(std::string_view name) const;
  /// Names from the root down, for messages.
  std::string path() const;

  /// Made here, the component is a `T` and nothing derived from it, so that only the hooks that `T` has count.
  template <std::derived_from<Component> T, class... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    adopt(std::move(component), hooksOf<T>(true));
    return added;
  }

  /// A component made elsewhere may be of a class derived from `T`, unless `T` is final.
  template <std::derived_from<Component> T>
  T& attach(std::unique_ptr<T> component) {
    T& attached = *component;
    adopt(std::move(component), hooksOf<T>(std::is_final_v<T>));
    return attached;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  /// The first component that is a `T`, or null.
  template <class T>
  T* get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The first `T` on this object or below it, hidden objects included, or null.
  template <class T>
  T* getInChildren() const {
    if (auto* own = get<T>()) return own;
    for (const auto& child : _children) {
      if (auto* match = child->getInChildren<T>()) return match;
    }
    return nullptr;
  }

  /// Every `T` on this object or below it, hidden objects included.
  template <class T>
  std::vector<T*> getAllInChildren() const {
    std::vector<T*> found;
    collect(found);
    return found;
  }

  /// The first `T` on this object or above it, or null.
  template <class T>
  T* getInParents() const {
    if (auto* own = get<T>()) return own;
    return _parent ? _parent->getInParents<T>() : nullptr;
  }

  /// Removes the objects that were destroyed during the frame. For the frame loop.
  static void removeDestroyed();

 private:
  Object(std::string name, Object* parent, bool active);

  template <class T>
  void collect(std::vector<T*>& found) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : _children) child->collect(found);
  }

  /// Most components have no per-frame hook, and the frame loop never visits those; nor does it call the hooks that a
  /// component's class leaves as they are. Of a class that is not known to be the component's own, any may be.
  template <class T>
  static constexpr uint8_t hooksOf(bool isExact) {
    using Inherited = void (Component::*)();
    const bool hasStart = !isExact || !requires { requires std::same_as<decltype(&T::onStart), Inherited>; };
    const bool hasUpdate = !isExact || !requires { requires std::same_as<decltype(&T::onUpdate), Inherited>; };
    const bool hasAnimate = !isExact || !requires { requires std::same_as<decltype(&T::onAnimate), Inherited>; };
    const bool hasLate = !isExact || !requires { requires std::same_as<decltype(&T::onLateUpdate), Inherited>; };
    return FrameHooks::mask({hasStart, hasUpdate, hasAnimate, hasLate});
  }

  void adopt(std::unique_ptr<Component> component, uint8_t frameHooks);
  std::unique_ptr<Object> detach();
  void announceRearrangement();
  void refreshActivity();
  void markActivity(std::vector<Object*>& changed);

  Object* _parent;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Object>> _children;
  bool _isActiveSelf;
  bool _isActiveInHierarchy;
};

}  // namespace engine
