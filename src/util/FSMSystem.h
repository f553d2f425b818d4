#pragma once

#include <concepts>
#include <map>
#include <memory>

#include "base/Enum.h"
#include "engine/core/Console.h"
#include "util/Log.h"
#include "util/Param.h"

/// One state of an `FSMSystem`.
class FSMState {
 public:
  template <NamedEnum Key>
  explicit FSMState(Key key) : state(static_cast<int>(key)) {}
  virtual ~FSMState() = default;

  virtual void OnBegin(const Param&) {}
  virtual void OnUpdate() {}
  virtual void OnEnd() {}

  /// The number of the enumeration member that the state stands for.
  const int state;
};

/// A state machine keyed by an enumeration. It owns its states, and its owner drives it. A hook may change the state
/// again; that change runs to its end inside the hook.
template <NamedEnum Key, class State = FSMState>
class FSMSystem {
 public:
  /// The first state added under a key stays.
  void AddState(std::unique_ptr<State> state) {
    const auto key = static_cast<Key>(state->state);
    if (!_states.try_emplace(key, std::move(state)).second) {
      engine::Console::warning(fmt::format("This state is already exist. State is {}", key));
    }
  }

  State* GetState(Key key) const {
    if (const auto found = _states.find(key); found != _states.end()) return found->second.get();
    engine::Console::warning(fmt::format("This state is null. State is {}", key));
    return nullptr;
  }

  /// Does nothing for the current key, or for one without a state.
  void ChangeState(Key key, const Param& param = {}) {
    if (_current && getCurrentStateEnum() == key) return Log::i(fmt::format("This state equals current state.{}", key));
    State* next = GetState(key);
    if (!next) return;
    if (_current) {
      _before = _current;
      _current->OnEnd();
    }
    _current = next;
    _current->OnBegin(param);
  }

  void Update() {
    if (_current) _current->OnUpdate();
  }

  State* currentState() const { return _current; }
  /// Nothing in the game calls it.
  State* beforeState() const { return _before; }
  /// The key 0 before the first change.
  Key getCurrentStateEnum() const { return static_cast<Key>(_current ? _current->state : 0); }

 private:
  std::map<Key, std::unique_ptr<State>> _states;
  State* _current = nullptr;
  State* _before = nullptr;
};
