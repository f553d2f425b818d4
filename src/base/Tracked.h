#pragma once

#include <concepts>
#include <memory>

#include "base/Ref.h"

/// Expires when the `Tracked` object that it came from is gone.
using Lifetime = std::weak_ptr<const void>;

/// Base of whatever owns callbacks or is pointed at by a `Handle`. A copy has a lifetime of its own.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }

  Lifetime lifetime() const {
    if (!_token) _token = std::make_shared<char>();
    return _token;
  }

 protected:
  ~Tracked() = default;

 private:
  mutable std::shared_ptr<const void> _token;
};

/// A pointer to a `Tracked` object that someone else owns. It turns empty when the object is gone, and throws `Error`
/// when it is used while empty.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target), _lifetime(target ? target->lifetime() : Lifetime()) {}
  /// To an interface that is not `Tracked` itself, of an object that is: it lives as long as that object.
  template <std::derived_from<Tracked> Owner>
    requires(std::convertible_to<Owner*, T*> && !std::derived_from<T, Tracked>)
  Handle(Owner* target) : _target(target), _lifetime(target ? target->lifetime() : Lifetime()) {}
  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Handle(const Handle<Derived>& other) : Handle(other.get()) {}

  T* get() const { return _lifetime.expired() ? nullptr : _target; }
  T* operator->() const {
    if (_lifetime.expired()) [[unlikely]]
      throwEmptyReference(typeName<T>());
    return _target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return !_lifetime.expired(); }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* _target = nullptr;
  Lifetime _lifetime;
};
