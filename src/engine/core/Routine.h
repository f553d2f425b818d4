#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct RunningRoutine;

/// What a routine waits for with `co_await`. Every wait lasts at least until the next frame, except `endOfFrame` and
/// a condition that already holds.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition };

  Kind kind = Kind::NextFrame;
  double deadline = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    park(*waiting.promise().running, waiting);
  }
  void await_resume() const {}

 private:
  void park(RunningRoutine& running, std::coroutine_handle<> waiting);
};

Wait nextFrame();
Wait endOfFrame();
/// On the scaled clock: longer in slow motion, for ever while paused.
Wait seconds(double duration);
Wait realSeconds(double duration);
Wait until(std::function<bool()> condition);
Wait whilst(std::function<bool()> condition);

/// A coroutine that waits across frames. It does nothing until it is started on a host or awaited by another routine.
/// It takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine done) noexcept { return done.promise().caller; }
    };

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  // Awaiting a routine runs it as a part of the caller, which stops with it and receives its failure.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Coroutine caller) {
    _coroutine.promise().running = caller.promise().running;
    _coroutine.promise().caller = caller;
    return _coroutine;
  }
  void await_resume() const {
    if (_coroutine.promise().failure) std::rethrow_exception(_coroutine.promise().failure);
  }

 private:
  friend struct RunningRoutine;

  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

/// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool isRunning() const;
  /// A routine that stops itself runs on to its next wait. Harmless when it has ended.
  void stop();

 private:
  friend class RoutineHost;

  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

  std::weak_ptr<RunningRoutine> _running;
};

/// Owns started routines, and stops them when it goes.
class RoutineHost {
 public:
  RoutineHost() = default;
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;
  ~RoutineHost() { stopAll(); }

  /// Runs the routine up to its first wait before returning.
  RoutineHandle start(Routine routine);
  void stopAll();

  /// Resumes, in the order of their start, the routines whose wait is over. For the frame loop.
  static void resumeDue(bool isEndOfFrame);

 private:
  std::vector<RoutineHandle> _routines;
};

/// Starts a routine that belongs to no scene object, and so runs until it ends or is stopped.
RoutineHandle startRoutine(Routine routine);
/// Stops every routine that `startRoutine` began, `callNextFrame`'s too: for a program that plays many games one after
/// the other, a test runner. Nothing in the game calls it.
void stopFreeRoutines();
/// Runs `action` in the next frame, under the net.
void callNextFrame(std::function<void()> action);

}  // namespace engine
