#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/core/Console.h"

namespace engine {

/// A list of listeners, each called under the net. Listeners added during a call wait for the next one; listeners
/// removed during a call, or whose owner is gone, are skipped. A listener may destroy the signal.
template <class... Args>
class Signal {
 public:
  using Id = int;

  Id add(Callback<Args...> listener) {
    auto entries = liveEntries();
    entries->push_back(std::make_shared<Entry>(++_lastId, std::move(listener)));
    _entries = std::move(entries);
    return _lastId;
  }

  template <class Owner, class Function>
  Id add(Owner* owner, Function function) {
    return add(Callback<Args...>(owner, std::move(function)));
  }

  void remove(Id id) {
    if (!_entries) return;
    for (const auto& entry : *_entries) {
      if (entry->id == id) entry->listener = nullptr;
    }
  }

  void clear() {
    if (!_entries) return;
    for (const auto& entry : *_entries) entry->listener = nullptr;
    _entries = nullptr;
  }

  bool empty() const {
    return !_entries || std::ranges::none_of(*_entries, [](const auto& entry) { return bool(entry->listener); });
  }

  void operator()(Args... args) const {
    const auto snapshot = _entries;
    if (!snapshot) return;
    for (const auto& entry : *snapshot) guarded("a listener", [&] { entry->listener(args...); });
  }

 private:
  struct Entry {
    Entry(Id id, Callback<Args...> listener) : id(id), listener(std::move(listener)) {}

    Id id;
    Callback<Args...> listener;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  std::shared_ptr<Entries> liveEntries() const {
    auto live = _entries ? std::make_shared<Entries>(*_entries) : std::make_shared<Entries>();
    std::erase_if(*live, [](const auto& entry) { return !entry->listener; });
    return live;
  }

  std::shared_ptr<const Entries> _entries;  // replaced, never changed, so that a call needs no copy
  Id _lastId = 0;
};

}  // namespace engine
