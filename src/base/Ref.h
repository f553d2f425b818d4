#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <vector>

#include "base/TypeName.h"

[[noreturn]] void throwEmptyReference(std::string_view type);

/// A shared, nullable pointer that throws `Error` instead of crashing when it is used while empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> pointer) : _pointer(std::move(pointer)) {}
  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Ref(const Ref<Derived>& other) : _pointer(other.shared()) {}

  T* operator->() const {
    if (!_pointer) [[unlikely]]
      throwEmptyReference(typeName<T>());
    return _pointer.get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return _pointer != nullptr; }
  bool operator==(const Ref&) const = default;

  T* get() const { return _pointer.get(); }
  const std::shared_ptr<T>& shared() const { return _pointer; }

  /// The same object as a `Derived`, or empty when it is not one.
  template <class Derived>
  Ref<Derived> as() const {
    return Ref<Derived>(std::dynamic_pointer_cast<Derived>(_pointer));
  }

 private:
  std::shared_ptr<T> _pointer;
};

/// A back-pointer: does not keep its target alive.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(const Ref<T>& target) : _pointer(target.shared()) {}

  Ref<T> lock() const { return Ref<T>(_pointer.lock()); }

 private:
  std::weak_ptr<T> _pointer;
};

template <class T>
using RefList = std::vector<Ref<T>>;

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}
