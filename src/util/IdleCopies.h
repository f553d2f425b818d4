#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

/// What every pool of scene objects keeps between uses, and how it lets go of it. At each unloading of unused assets
/// (`Assets::onUnloadUnused`) an idle copy that was neither taken nor returned since the unloading before is destroyed;
/// a copy taken since stays, so that a steady use keeps its working set and pays nothing, and a copy handed out stays
/// with its holder. What a pool keeps after an unloading is so bounded by its recent use, not by its busiest moment.
class IdleCopiesBase {
 public:
  IdleCopiesBase(const IdleCopiesBase&) = delete;
  IdleCopiesBase& operator=(const IdleCopiesBase&) = delete;

  /// The unloadings so far. A copy is marked with it whenever it is taken or returned.
  static int unloadings();

 protected:
  IdleCopiesBase();
  ~IdleCopiesBase();

 private:
  friend struct IdleCopiesRegistry;

  /// Destroys the idle copies marked before `lastUnloading`.
  virtual void letGoOfUnused(int lastUnloading) = 0;

  // Every set of idle copies that exists, so that an unloading reaches them without each one listening.
  IdleCopiesBase* _previous = nullptr;
  IdleCopiesBase* _next = nullptr;
};

/// The idle copies of one pool. `Copy` is a `ui::Node` or a `Handle` to a component: it empties when the scene destroys
/// what it points at, and such a copy drops out. The copy returned last is taken first, so that a steady use keeps
/// cycling the same few and the others stay idle long enough to go. The copies outlive this, unless `destroyAll`.
template <class Copy>
class IdleCopies final : IdleCopiesBase {
 public:
  IdleCopies() = default;
  IdleCopies(IdleCopies&& other) noexcept : _idle(std::exchange(other._idle, {})) {}
  IdleCopies& operator=(IdleCopies&& other) noexcept {
    if (this != &other) {
      destroyAll();
      _idle = std::exchange(other._idle, {});
    }
    return *this;
  }
  ~IdleCopies() = default;

  /// Those that still exist.
  int count() {
    dropGone();
    return static_cast<int>(_idle.size());
  }
  bool contains(const Copy& copy) const {
    return std::ranges::any_of(_idle, [&](const Idle& idle) { return idle.copy == copy; });
  }

  /// False, and nothing changes, when the copy is idle already: returned twice, it would be handed to two holders.
  bool put(Copy copy) {
    if (!copy || contains(copy)) return false;
    _idle.push_back({std::move(copy), unloadings()});
    return true;
  }

  /// The copy returned last that still exists; empty when none is left.
  Copy take() {
    dropGone();
    if (_idle.empty()) return {};
    Copy taken = std::move(_idle.back().copy);
    _idle.pop_back();
    return taken;
  }

  void destroyAll() {
    for (const Idle& idle : std::exchange(_idle, {})) {
      if (idle.copy) objectOf(idle.copy).destroy();
    }
  }

 private:
  struct Idle {
    Copy copy;
    int lastUse = 0;  // the unloadings before it was last taken or returned
  };

  static engine::Object& objectOf(const Copy& copy) {
    if constexpr (requires { copy.object(); }) {
      return copy.object();
    } else {
      return copy->object();
    }
  }

  void dropGone() {
    std::erase_if(_idle, [](const Idle& idle) { return !idle.copy; });
  }

  void letGoOfUnused(int lastUnloading) override {
    std::erase_if(_idle, [&](const Idle& idle) {
      if (idle.lastUse >= lastUnloading && idle.copy) return false;
      if (idle.copy) objectOf(idle.copy).destroy();
      return true;
    });
  }

  std::vector<Idle> _idle;  // the oldest first
};
