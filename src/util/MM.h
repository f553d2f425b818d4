#pragma once

#include <any>
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Callback.h"
#include "base/Error.h"
#include "util/MMKey.h"

/// The message bus. A publish runs the key's handlers at once, in the order of their subscription: without parameters
/// only the plain handlers, with parameters only those that take `const MM::Args&`.
///
///     MM::sub(MM::Key::ChangeCash, this, &CurrencyBar::BuildCash);
///     MM::pub(MM::Key::PlusMana, amount);  // read with args.get<BBNumber>(0)
namespace MM {

class Args {
 public:
  explicit Args(std::vector<std::any> values) : _values(std::move(values)) {}

  int size() const { return static_cast<int>(_values.size()); }

  /// Throws `Error` unless the parameter was published as exactly a `T`.
  template <class T>
  const T& get(int index = 0) const {
    const T* value = index < size() ? std::any_cast<T>(&_values[index]) : nullptr;
    if (!value) throw Error("Parameter {} of the message is no {}", index, typeName<T>());
    return *value;
  }

 private:
  std::vector<std::any> _values;
};

using Handler = Callback<>;
using ArgsHandler = Callback<const Args&>;

/// Names one subscription, for `unsub`. Dropping it ends nothing.
struct Subscription {
  Key key{};
  bool takesArgs = false;
  int id = 0;
};

Subscription sub(Key key, Handler handler);
Subscription sub(Key key, ArgsHandler handler);

/// A method of `owner`, or a lambda that uses it. The subscription ends with the owner.
template <std::derived_from<Tracked> Owner, class Function>
Subscription sub(Key key, Owner* owner, Function function) {
  if constexpr (std::invocable<Function, Owner*> || std::invocable<Function>) {
    return sub(key, Handler(owner, std::move(function)));
  } else {
    return sub(key, ArgsHandler(owner, std::move(function)));
  }
}

/// Harmless when the subscription has ended or never began.
void unsub(Subscription subscription);

void pub(Key key);
void pubArgs(Key key, const Args& args);

template <class First, class... Rest>
void pub(Key key, First first, Rest... rest) {
  pubArgs(key, Args({std::any(std::move(first)), std::any(std::move(rest))...}));
}

/// Subscriptions that end together: at `clear`, or with this object.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { clear(); }

  /// Takes what `sub` takes.
  template <class... HandlerParts>
  void add(Key key, HandlerParts&&... handler) {
    _held.push_back(sub(key, std::forward<HandlerParts>(handler)...));
  }
  void clear();

 private:
  std::vector<Subscription> _held;
};

}  // namespace MM
