/*
 * Checks the order in which the frame loop calls component hooks, how routines wait and stop, how
 * the clocks advance, and what a signal does when its listeners change during a call. The small
 * components write a word to a `Trace` from their hooks, and the routines count steps, set flags
 * or add lines of their own. A test arranges objects, steps frames and compares the result with
 * the exact sequence expected. Components and routines only refer to a test's local variables, so
 * what is still alive has to be destroyed, and a frame stepped, before the test returns.
 */
#include "base/Error.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "support/Testing.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Trace = std::vector<std::string>;

// Has a hook for each stage of a component's life, so a trace shows the whole sequence, including
// stages that come twice or not at all.
class Recorder final : public Component {
 public:
  explicit Recorder(Trace& trace) : _trace(trace) {}

 private:
  void onAttached() override { _trace.push_back("attached"); }
  void onEnabled() override { _trace.push_back("enabled"); }
  void onStart() override { _trace.push_back("start"); }
  void onUpdate() override { _trace.push_back("update"); }
  void onLateUpdate() override { _trace.push_back("late"); }
  void onDisabled() override { _trace.push_back("disabled"); }
  void onDestroyed() override { _trace.push_back("destroyed"); }

  Trace& _trace;
};

// Fails in every update, to show that the components after it still get their turn.
struct Failing final : Component {
  void onUpdate() override { throw Error("broken hook"); }
};

/// A class that others derive from, with a hook of its own and one that only a derived class has.
class Traced : public Component {
 public:
  explicit Traced(Trace& trace) : _trace(trace) {}

 protected:
  void onUpdate() override { _trace.push_back("update"); }

  Trace& _trace;
};

class TracedAnimation : public Traced {
 public:
  using Traced::Traced;

 private:
  void onAnimate() override { _trace.push_back("animate"); }
};

// Overrides nothing itself: its hooks come from two different levels above it, and both have to be
// found.
class TracedAgain final : public TracedAnimation {
 public:
  using TracedAnimation::TracedAnimation;
};

/// Records its hook under its name, and then does what it is told.
class Updater final : public Component {
 public:
  Updater(Trace& trace, std::string name, std::function<void()> then = {})
      : _trace(trace), _name(std::move(name)), _then(std::move(then)) {}

 private:
  void onUpdate() override {
    _trace.push_back(_name + " update");
    if (_then) _then();
  }

  Trace& _trace;
  std::string _name;
  std::function<void()> _then;
};

/// Records its updates under its name and then does what it is told, and leaves them out for a while when asked.
class Napper final : public Component {
 public:
  Napper(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

  void pause() { pauseHook(FrameHook::Update); }
  void resume() { resumeHook(FrameHook::Update); }
  std::function<void()> then;

 private:
  void onUpdate() override {
    _trace.push_back(_name);
    // Takes the function out before calling it, so it runs once only and may itself set `then`
    // anew.
    if (then) std::exchange(then, {})();
  }

  Trace& _trace;
  std::string _name;
};

/// With other hooks than `Updater`'s.
class Starter final : public Component {
 public:
  Starter(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

 private:
  void onStart() override { _trace.push_back(_name + " start"); }
  void onLateUpdate() override { _trace.push_back(_name + " late"); }

  Trace& _trace;
  std::string _name;
};

// Counts before it waits, so the count is already 1 when `startRoutine` returns and grows by one
// with each frame after that.
Routine countFrames(int* count) {
  while (true) {
    ++*count;
    co_await nextFrame();
  }
}

Routine waitThenSet(Wait wait, bool* flag) {
  co_await wait;
  *flag = true;
}

Routine failLater() {
  // Waiting first moves the failure out of `startRoutine` and into a later frame.
  co_await nextFrame();
  throw Error("broken routine");
}

// The flag is set only if `inner` runs to its end; a failure, a stop or an endless loop in it
// leaves the flag alone.
Routine awaitThenSet(Routine inner, bool* flag) {
  co_await inner;
  *flag = true;
}

// `line` is taken by value because the routine outlives the call that made it, and a reference to
// a temporary string would dangle after the first wait.
Routine record(Wait wait, Trace* trace, std::string line) {
  co_await wait;
  trace->push_back(std::move(line));
}

Routine hideOwnHost(Object* host, int* steps) {
  co_await nextFrame();
  // Stops the very routine that is running. The code up to the next `co_await` is still carried
  // out, so `steps` becomes 1, but nothing resumes it there and the second increment is not
  // reached.
  host->setActive(false);
  ++*steps;
  co_await nextFrame();
  ++*steps;
}

}  // namespace

TEST(Object, RunsHooksInOrderAndIsDestroyedAtTheEndOfTheFrame) {
  Trace trace;
  Object& parent = Object::root().createChild("parent");
  const Handle<Recorder> recorder = &parent.createChild("child").add<Recorder>(trace);

  parent.destroy();
  // `destroy` only marks the object: the handle holds and the coming frame still runs start,
  // update and late update before the component is disabled and destroyed. The second frame must
  // add nothing.
  EXPECT_TRUE(recorder);
  stepFrames(2);

  EXPECT_THAT(trace, ElementsAre("attached", "enabled", "start", "update", "late", "disabled", "destroyed"));
  // The handle knows that its component is gone and throws instead of following a stale pointer.
  EXPECT_THROW(recorder->object(), Error);
}

TEST(Object, RunsTheHooksThatAComponentsClassesHaveOfTheirOwn) {
  // Gives the trace of one frame with the component that `addTo` adds. The object is gone before
  // the trace is returned, so nothing writes to it afterwards.
  const auto traceOf = [](auto addTo) {
    Trace trace;
    Object& object = Object::root().createChild("traced");
    addTo(object, trace);
    stepFrames(1);
    object.setActive(false);
    object.destroy();
    stepFrames(1);
    return trace;
  };
  EXPECT_THAT(traceOf([](Object& object, Trace& trace) { object.add<Traced>(trace); }), ElementsAre("update"));
  EXPECT_THAT(traceOf([](Object& object, Trace& trace) { object.add<TracedAgain>(trace); }),
              ElementsAre("update", "animate"));
  // Attached as its base, the component still has its own class's hooks.
  EXPECT_THAT(traceOf([](Object& object, Trace& trace) {
                object.attach(std::unique_ptr<Traced>(std::make_unique<TracedAnimation>(trace)));
              }),
              ElementsAre("update", "animate"));
}

TEST(Object, StartsOnceThoughEnabledAgain) {
  Trace trace;
  Object& object = Object::root().createChild("recorded");
  Recorder& recorder = object.add<Recorder>(trace);
  stepFrames(1);
  recorder.setEnabled(false);
  // A frame spent disabled leaves no entry at all; enabling again then brings `enabled` and the
  // updates, but no second `start`.
  stepFrames(1);
  recorder.setEnabled(true);
  stepFrames(1);
  object.destroy();
  stepFrames(1);

  EXPECT_THAT(trace, ElementsAre("attached", "enabled", "start", "update", "late", "disabled", "enabled", "update",
                                 "late", "update", "late", "disabled", "destroyed"));
}

// Each pass calls its hook in the order in which the components were enabled, whatever hooks each has, and a new one
// starts in its place among them; one enabled during a pass starts in the next.
TEST(Object, RunsEachPassInTheOrderOfEnablingWithTheNewStartingInTheirPlace) {
  Trace trace;
  Object& object = Object::root().createChild("ordered");
  // Created inactive, so `d` is added first but enabled last, while `a` updates. Its place is
  // therefore behind `c`: the order follows the enabling and not the adding.
  Object& later = object.createChild("later", false);
  later.add<Starter>(trace, "d");
  object.add<Updater>(trace, "a", [&] { later.setActive(true); });
  object.add<Starter>(trace, "b");
  object.add<Updater>(trace, "c");
  stepFrames(1);
  object.destroy();
  EXPECT_THAT(trace, ElementsAre("a update", "b start", "c update", "d start", "b late", "d late"));
  stepFrames(1);
}

// A hook left out comes back in its place among the others: within a pass, it is called once the pass reaches that
// place, but not if the pass has gone by it, nor if the component was enabled during the pass; enabled again, a
// component has all of its hooks back.
TEST(Object, AHookLeftOutComesBackInItsPlace) {
  Trace trace;
  Object& object = Object::root().createChild("nappers");
  Object& later = object.createChild("later", false);
  auto& a = object.add<Napper>(trace, "a");
  auto& b = object.add<Napper>(trace, "b");
  auto& c = object.add<Napper>(trace, "c");
  auto& d = later.add<Napper>(trace, "d");
  // Empties the trace first, so the result holds the calls of this one frame.
  const auto frame = [&] {
    trace.clear();
    stepFrames(1);
    return trace;
  };
  b.pause();
  EXPECT_THAT(frame(), ElementsAre("a", "c"));
  // `b` comes back while `a` runs, before the pass has got to its place, so it is still called in
  // this frame.
  a.then = [&] { b.resume(); };
  EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
  b.pause();
  // Now the pass is already beyond `b` when it comes back, so its first call is in the next frame,
  // again between `a` and `c`.
  c.then = [&] { b.resume(); };
  EXPECT_THAT(frame(), ElementsAre("a", "c"));
  EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
  // `d` is enabled during the pass and has to wait for the next one; pausing and resuming its hook
  // must not be a way in earlier.
  a.then = [&] {
    later.setActive(true);
    d.pause();
    d.resume();
  };
  EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(frame(), ElementsAre("a", "b", "c", "d"));
  // Pauses and resumes leave the place alone, but disabling and enabling gives `c` a new one at
  // the end, behind `d`. It also undoes the last pause, with no `resume` needed.
  c.pause();
  c.resume();
  c.pause();
  c.setEnabled(false);
  c.setEnabled(true);
  EXPECT_THAT(frame(), ElementsAre("a", "b", "d", "c"));
  object.destroy();
  stepFrames(1);
}

TEST(Object, WorldPositionFollowsTheParents) {
  Object& parent = Object::root().createChild("parent");
  parent.position = {10, 0, 1};
  parent.rotation = 90;
  parent.scale = {2, 2};
  Object& child = parent.createChild("child");

  // The offset from the parent is (0, 4). Turned back by 90 degrees it is (4, 0), and halved for
  // the scale (2, 0). Depth is neither turned nor scaled, so z is simply 3 - 1 = 2.
  child.setWorldPosition({10, 4, 3});

  EXPECT_NEAR(child.position.x, 2, 1e-5);
  EXPECT_NEAR(child.worldPosition().y, 4, 1e-5);
  EXPECT_EQ(child.position.z, 2);
  EXPECT_EQ(Object::root().find("parent/child"), &child);
  // An object cannot be put under its own child, as that would close a loop in the tree.
  EXPECT_THROW(parent.setParent(child), Error);
}

TEST(Frame, AFailureIsLoggedOnceAndTheRestGoesOn) {
  Trace trace;
  bool reached = false;
  Object& object = Object::root().createChild("object");
  object.add<Failing>();
  object.add<Recorder>(trace);
  // The inner routine fails while the outer one awaits it. That must give one message and not two,
  // and the outer one must not go on to set the flag.
  startRoutine(awaitThenSet(failLater(), &reached));
  LogCapture log;

  stepFrames();

  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("broken hook"), testing::HasSubstr("broken routine")));
  EXPECT_THAT(trace, testing::Contains("update"));
  EXPECT_FALSE(reached);
  object.destroy();  // while what it writes to lives
  stepFrames();
}

TEST(Frame, QuietWorkWaitsForAQuietSecondAfterAScreenWasBuilt) {
  // Times are given in multiples of `QuietSeconds`. A noted screen makes work due once that span
  // has passed without a disturbance.
  Frame::QuietWork work;
  const double quiet = Frame::QuietWork::QuietSeconds;
  EXPECT_FALSE(work.isDue(0, false));
  EXPECT_FALSE(work.isDue(2 * quiet, false)) << "nothing was built";
  Frame::noteScreenBuilt();
  EXPECT_FALSE(work.isDue(3 * quiet, false)) << "while the screen is being built";
  EXPECT_FALSE(work.isDue(3.5 * quiet, false));
  // More than a span has gone by since the call at 3, so it is the finger alone that holds the
  // work back. At 5 only 0.8 of a span has passed since then.
  EXPECT_FALSE(work.isDue(4.2 * quiet, true)) << "while a finger is down";
  EXPECT_FALSE(work.isDue(5 * quiet, false)) << "too soon after the finger went up";
  Frame::noteScreenBuilt();
  // The finger was last seen 1.3 spans ago, which would be enough; the second screen starts the
  // wait afresh. At 6.5 exactly one span has passed since this call, and that suffices.
  EXPECT_FALSE(work.isDue(5.5 * quiet, false)) << "another screen was built";
  EXPECT_TRUE(work.isDue(6.5 * quiet, false));
  EXPECT_FALSE(work.isDue(8 * quiet, false)) << "once for what was owed";
}

TEST(Routine, StepsInsideTheStartAndStopsWithItsHost) {
  Object& parent = Object::root().createChild("parent");
  auto& host = parent.createChild("host").add<Component>();
  int count = 0;
  bool reached = false;

  const auto handle = host.startRoutine(awaitThenSet(countFrames(&count), &reached));
  EXPECT_EQ(count, 1);
  stepFrames(2);
  // Hiding the parent stops the routines of a host below it, the awaited inner one included.
  // Showing it again does not bring them back, so the count stays at 3.
  parent.setActive(false);
  parent.setActive(true);
  stepFrames(2);

  EXPECT_EQ(count, 3);
  EXPECT_FALSE(handle.isRunning());
  EXPECT_FALSE(reached);
}

TEST(Routine, EachWaitEndsAtItsMomentOfTheFrame) {
  Trace trace;
  auto& host = Object::root().createChild("host").add<Recorder>(trace);
  bool isWaiting = true;
  // The condition holds already, so the routine runs to its end inside `startRoutine`, before the
  // host has even started.
  host.startRoutine(record(until([] { return true; }), &trace, "at once"));
  host.startRoutine(record(endOfFrame(), &trace, "end of frame"));
  host.startRoutine(record(whilst([&] { return isWaiting; }), &trace, "no longer waiting"));
  host.startRoutine(record(nextFrame(), &trace, "stopped by handle")).stop();
  auto& other = host.object().add<Component>();
  other.startRoutine(record(nextFrame(), &trace, "stopped with the others"));
  other.startRoutine(record(realSeconds(0), &trace, "also stopped"));
  // Stops only what `other` had started until now: the routines of the recorder go on, and one
  // started on `other` afterwards runs as usual.
  other.stopAllRoutines();
  other.startRoutine(record(nextFrame(), &trace, "started after"));

  stepFrames();
  // Changed between frames, so the second frame notices it, after the updates and before the late
  // updates, where `nextFrame` also resumes.
  isWaiting = false;
  stepFrames(2);
  EXPECT_THAT(trace, ElementsAre("attached", "enabled", "at once", "start", "update", "started after", "late",
                                 "end of frame", "update", "no longer waiting", "late", "update", "late"));
  host.object().destroy();
  stepFrames();
}

TEST(Routine, RunsOutTheFrameInWhichItsHostIsDestroyed) {
  Object& object = Object::root().createChild("host");
  int count = 0;
  const auto handle = object.add<Component>().startRoutine(countFrames(&count));
  object.destroy();
  stepFrames(3);
  // One step inside the start and one in the frame that ends with the destruction; the other two
  // frames add none.
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(handle.isRunning());
}

TEST(Routine, MayStopItself) {
  Object& object = Object::root().createChild("host");
  int steps = 0;
  object.add<Component>().startRoutine(hideOwnHost(&object, &steps));
  stepFrames(3);
  EXPECT_EQ(steps, 1);
}

TEST(Routine, OnlyScaledWaitsFollowTheTimeScale) {
  bool scaled = false;
  bool real = false;
  Clock::setTimeScale(0);
  startRoutine(waitThenSet(seconds(1), &scaled));
  startRoutine(waitThenSet(realSeconds(1), &real));

  // No scaled time passes here, so the scaled wait still has its full second to go.
  stepSeconds(1.1);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);

  Clock::setTimeScale(10);
  // 0.15 s at ten times the speed is 1.5 s of scaled time, more than the second that is left.
  stepSeconds(0.15);
  EXPECT_TRUE(scaled);
}

TEST(Clock, AStallIsCappedButTheWallClockMovesOn) {
  Frame::step(100);
  EXPECT_EQ(Clock::delta(), Clock::MaxDelta);
  EXPECT_EQ(Clock::wallTime(), TestStartTime + 100);
}

TEST(Signal, SkipsListenersRemovedOrOrphanedDuringTheCall) {
  struct Owner : Tracked {};
  auto owner = std::make_unique<Owner>();
  Signal<> signal;
  Trace trace;
  // Captured by reference and filled in below, since the first listener has to exist before the
  // one that it removes. The id is read only when the signal is called.
  Signal<>::Id removed = 0;
  signal.add([&] {
    signal.remove(removed);
    owner.reset();
    // A listener added during a call is not part of that call, so `added` must not appear in the
    // trace.
    signal.add([&] { trace.push_back("added"); });
  });
  removed = signal.add([&] { trace.push_back("removed"); });
  // Bound to `owner`, which is a `Tracked`: once the first listener has destroyed it, this one is
  // passed over without being removed by its id.
  signal.add(owner.get(), [&] { trace.push_back("orphaned"); });
  signal.add([&] { trace.push_back("kept"); });

  signal();

  EXPECT_THAT(trace, ElementsAre("kept"));
}
