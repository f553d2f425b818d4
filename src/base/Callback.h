#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "base/Tracked.h"

/// A function to call later. Calling an empty one does nothing, and one may be reassigned while it runs.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<std::remove_cvref_t<Function>, Callback> && std::invocable<Function&, Args...>)
  Callback(Function function) : _function(std::make_shared<Body>(std::move(function))) {}

  /// A method of `owner`, or a lambda that uses it: does nothing once the owner is gone.
  template <std::derived_from<Tracked> Owner, class Function>
  Callback(Owner* owner, Function function) : _owner(owner->lifetime()), _hasOwner(true) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      _function = std::make_shared<Body>([=](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
    } else {
      _function = std::make_shared<Body>(std::move(function));
    }
  }

  /// Whether a call would do anything.
  explicit operator bool() const { return _function && !(_hasOwner && _owner.expired()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = _function;
    (*running)(std::forward<Args>(args)...);
  }

 private:
  using Body = std::function<void(Args...)>;

  std::shared_ptr<Body> _function;
  Lifetime _owner;
  bool _hasOwner = false;
};
