/*
 * Runs coroutines across frames. Starting one puts a shared record in a process-wide list and runs
 * it to its first wait; each `co_await` of a wait then notes in that record which coroutine to
 * resume and when. The frame loop's passes walk the list and resume what is due. The list owns the
 * records while handles and hosts hold weak references, so stopping marks a record and a later
 * pass drops it.
 */
#include "engine/core/Routine.h"

#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"

namespace engine {

struct RunningRoutine {
  explicit RunningRoutine(Routine routine) : root(std::move(routine)), innermost(root->_coroutine) {
    root->_coroutine.promise().running = this;
  }

  // End-of-frame waits come first because they may end in the frame in which they began. The
  // others may not: `seconds(0)` parked in frame 7 is past its deadline at once, yet resumes in
  // frame 8 at the earliest.
  bool isDue(bool isEndOfFrame) const {
    if (wait->kind == Wait::Kind::EndOfFrame) return isEndOfFrame;
    if (isEndOfFrame || parkedInFrame == Clock::frame()) return false;
    switch (wait->kind) {
      case Wait::Kind::ScaledTime:
        return Clock::time() >= wait->deadline;
      case Wait::Kind::RealTime:
        return Clock::unscaledTime() >= wait->deadline;
      case Wait::Kind::Condition:
        return wait->condition();
      default:
        return true;
    }
  }

  void resumeIfDue(bool isEndOfFrame) {
    if (isStopped || isExecuting) return;
    isExecuting = true;
    const bool survived = guarded("a routine", [&] {
      // No wait is set before the first step, which therefore runs at once. The condition may
      // itself stop this routine, hence the second look at `isStopped`.
      if (wait && (!isDue(isEndOfFrame) || isStopped)) return;
      innermost.resume();
      if (!root->_coroutine.done()) return;
      isStopped = true;
      // Rethrows a failure that reached the outermost routine, so that the net catches it.
      root->await_resume();
    });
    isExecuting = false;
    if (isStopped || !survived) stop();
  }

  void stop() {
    isStopped = true;
    // A coroutine must not be destroyed while it executes, so one that stops itself is released by
    // `resumeIfDue` afterwards. The exchange empties `root` before the locals are destroyed, as
    // their destructors may call `stop` again.
    if (!isExecuting) std::exchange(root, std::nullopt);
  }

  std::optional<Routine> root;
  std::coroutine_handle<> innermost;
  const Wait* wait = nullptr;  // lives in the waiting coroutine
  int64_t parkedInFrame = 0;
  bool isExecuting = false;
  bool isStopped = false;
};

namespace {

// Never destroyed: at exit, a routine's locals may refer to statics that are already gone.
auto& allRoutines() {
  static auto& routines = *new std::vector<std::shared_ptr<RunningRoutine>>;
  return routines;
}

}  // namespace

void Wait::park(RunningRoutine& running, std::coroutine_handle<> waiting) {
  running.innermost = waiting;
  running.wait = this;
  running.parkedInFrame = Clock::frame();
}

Wait nextFrame() { return {Wait::Kind::NextFrame}; }
Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }
// The deadline counts from this call, not from the `co_await`: made at time 10, `seconds(2)` ends
// at 12.
Wait seconds(double duration) { return {Wait::Kind::ScaledTime, Clock::time() + duration}; }
Wait realSeconds(double duration) { return {Wait::Kind::RealTime, Clock::unscaledTime() + duration}; }
Wait until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait whilst(std::function<bool()> condition) { return until(std::not_fn(std::move(condition))); }

bool RoutineHandle::isRunning() const {
  const auto running = _running.lock();
  return running && !running->isStopped;
}

void RoutineHandle::stop() {
  if (const auto running = _running.lock()) running->stop();
}

RoutineHandle RoutineHost::start(Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(std::move(routine));
  allRoutines().push_back(running);
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.isRunning(); });
  _routines.push_back(RoutineHandle(running));
  // Comes last because the first step may stop or destroy this host: the handle is already listed,
  // and no member is used afterwards.
  running->resumeIfDue(false);
  return RoutineHandle(running);
}

void RoutineHost::stopAll() {
  // The list is emptied first, since destroying a routine's locals may start or stop others on
  // this host.
  for (auto& routine : std::exchange(_routines, {})) routine.stop();
}

void RoutineHost::resumeDue(bool isEndOfFrame) {
  auto& routines = allRoutines();
  // By index: a routine may start others, which have had their first step and wait for the next pass.
  for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->resumeIfDue(isEndOfFrame);
  std::erase_if(routines, [](const auto& routine) { return routine->isStopped; });
}

namespace {

RoutineHost& freeHost() {
  static auto& host = *new RoutineHost;
  return host;
}

}  // namespace

RoutineHandle startRoutine(Routine routine) { return freeHost().start(std::move(routine)); }

void stopFreeRoutines() { freeHost().stopAll(); }

void callNextFrame(std::function<void()> action) {
  // The action is a parameter, which the coroutine's frame keeps; a capture would die with the
  // lambda before the next frame.
  constexpr auto waitAndCall = [](std::function<void()> call) -> Routine {
    co_await nextFrame();
    call();
  };
  startRoutine(waitAndCall(std::move(action)));
}

}  // namespace engine
