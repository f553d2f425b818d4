/*
 * Drives tweens, skeletons, animators and timelines through frames of chosen length, then checks
 * the values they write and the order of what they report. Callbacks, component operations and
 * track hooks append names to the shared list `heard`, which a gtest listener empties when a test
 * starts. `build` and `stickFigure` set up the object under test, and `leap` passes whole seconds
 * of scaled time in a single frame. An expected list can be derived by laying the clips' event
 * times along those seconds.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/world/Prefab.h"
#include "support/Testing.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> heard;

/// Each test hears only its own.
struct ForgetWhatWasHeard final : testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { heard.clear(); }
};
// Runs while static objects are initialised, so the listener is in place before the first test.
// gtest takes ownership of it; the constant exists only so that the lambda gets called.
const bool forgets = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ForgetWhatWasHeard);
  return true;
}();

struct Listener final : Component {};
// Registration lets the JSON given to `build` name this component, and lets a clip's events `A`
// and `B` call the two operations on the animated object.
const auto listenerType = ComponentType<Listener>("Listener")
                              .operation("A", [](Listener&) { heard.push_back("A"); })
                              .operation("B", [](Listener&) { heard.push_back("B"); });

// Keys of the JSON are component names with their settings; one that begins with `/`, such as
// `/timeline`, makes a child object instead.
Object& build(std::string_view json) { return Prefab("test", Json::parse(json)).instantiate(); }

/// One frame that lasts `seconds` on the scaled clock.
void leap(double seconds) {
  // The scale does the stretching: `leap(3)` is a frame of 0.3 s at ten times the speed, which
  // keeps the raw step small, since `Clock` caps the delta of a long one. The scale is still 10
  // afterwards, so a later `stepFrames` in the same test runs fast too.
  Clock::setTimeScale(10);
  Frame::step(seconds / 10);
}

// Makes a new figure under the root. `swing` turns the arm from 0 to 90 degrees within 1 s, and
// `lift` raises it by 100 figure units, which are 1 unit of the world, and lasts 0.5 s.
Skeleton& stickFigure() {
  auto& skeleton = Object::root().createChild("figure").add<Skeleton>();
  skeleton.setFigure(makeRef<Figure>("stick", Json::parse(R"({
    "mix": 0, "bones": {"arm": ["root", 0, 100], "hand": ["arm", 100, 0]},
    "animations": {
      "swing": {"arm.turn": ["Linear", 0, 0, 1, 90], "events": [0.2, "one", 0.6, "two", 1, "three"]},
      "lift": {"arm.y": 100, "length": 0.5, "events": [0.25, "up"]}}})")));
  // Added before any listener of a test, so an event is already noted when a later listener reacts
  // to it by changing the track.
  skeleton.onEvent.add([](const std::string& name) { heard.push_back(name); });
  skeleton.onCompleted.add([](const TrackEntry& entry) { heard.push_back(entry.name + " complete"); });
  return skeleton;
}

TEST(Tween, LoopsBackAndForthAndFinishesOnceHoweverLongTheFrame) {
  float value = -1;
  int finishes = 0;
  auto tween = Tween::value(0.f, 10.f, 1, [&](float now) { value = now; });
  tween.ease(Ease::Linear).delay(0.5).loops(2, Tween::Loop::PingPong).onFinish([&] { ++finishes; });
  // Still within the delay of 0.5 s, so the setter has not been called and `value` keeps its -1.
  leap(0.4);
  EXPECT_EQ(value, -1);
  // 1.75 s in all, less the delay, is 1.25 laps: the second lap runs backwards and has gone a
  // quarter of the way from 10 to 0, hence 7.5.
  leap(1.35);
  EXPECT_NEAR(value, 7.5, 1e-4);
  leap(3);
  // The tween has already finished, at 0 because the second lap leads back to the start.
  // Completing it again must not call `onFinish` a second time.
  tween.complete();
  EXPECT_EQ(value, 0);
  EXPECT_EQ(finishes, 1);
  // A restart brings the delay back as well: of the next second 0.5 s is waiting and 0.5 s is
  // movement, which gives 5.
  tween.restart();
  leap(1);
  EXPECT_NEAR(value, 5, 1e-4);
  tween.pause();  // it writes into this test's variables
}

TEST(Tween, EndsSilentlyWithItsObjectAndMayIgnoreThePause) {
  Object& doomed = Object::root().createChild("doomed");
  Object& free = Object::root().createChild("free");
  // With the scaled clock stopped, only tweens marked `realTime` can advance. The plain `move` of
  // `free` is the counterpart that must stay at 0.
  Clock::setTimeScale(0);
  auto orphan = Tween::move(doomed, {1, 0}, 0.1).realTime().onFinish([] { ADD_FAILURE(); });
  Tween::rotate(free, 90, 0.1).realTime();
  Tween::move(free, {1, 0}, 0.1);
  auto& tint = free.add<Tint>();
  Tween::fade(tint, 0.25f, 0.1).realTime();
  // A fade belongs to a component rather than directly to the object, and must end all the same
  // when the object that carries the component is destroyed.
  auto& doomedLook = doomed.add<Tint>();
  auto doomedFade = Tween::fade(doomedLook, 0, 0.1).realTime();
  doomed.destroy();
  stepFrames(12);
  EXPECT_FALSE(orphan.isPlaying() || doomedFade.isPlaying());
  EXPECT_EQ(free.rotation, 90);
  EXPECT_EQ(tint.color.a, 0.25f);
  EXPECT_EQ(free.position.x, 0);
}

TEST(Skeleton, OneLongStepPassesEveryEventInOrderAndGoesOnIntoTheQueue) {
  auto& skeleton = stickFigure();
  skeleton.play(0, "swing", false);
  skeleton.queue(0, "lift", true);
  // `swing` uses up the first second and the remaining 0.8 s goes to `lift`: `up` at 0.25, a full
  // lap at 0.5 and `up` again at 0.75.
  leap(1.8);
  EXPECT_THAT(heard, ElementsAre("one", "two", "three", "swing complete", "up", "lift complete", "up"));
}

TEST(Skeleton, EachEntryStartsCompletesEachLapIsInterruptedAndEndsInOrder) {
  auto& skeleton = stickFigure();
  const auto note = [](const char* what) {
    return [what](const TrackEntry& entry) { heard.push_back(entry.name + " " + what); };
  };
  skeleton.onStarted.add(note("start"));
  skeleton.onInterrupted.add(note("interrupt"));
  skeleton.onEnded.add(note("end"));
  skeleton.play(0, "lift", true);
  // Two laps of 0.5 s and a bit: `up` and `complete` come twice, and the third lap stops at 0.1,
  // short of its event at 0.25.
  leap(1.1);
  // At double speed the next 0.35 s covers 0.7 s of `swing`, enough for the events at 0.2 and 0.6
  // but not for the one at 1. Clearing the track therefore gives an end without a completion.
  skeleton.play(0, "swing", false)->timeScale = 2;
  leap(0.35);
  skeleton.clearTrack(0);
  EXPECT_THAT(heard, ElementsAre("lift start", "up", "lift complete", "up", "lift complete", "lift interrupt",
                                 "lift end", "swing start", "one", "two", "swing end"));
  EXPECT_FALSE(skeleton.current(0));
}

TEST(Skeleton, ADelayedEntryCutsALoopShort) {
  auto& skeleton = stickFigure();
  skeleton.play(0, "swing", true);
  // The delay counts from the start of `swing`: its second lap is cut at 1.3 s, after `one` at 1.2
  // but before `two` at 1.6. `lift` then runs to its end at 1.8 s.
  skeleton.queue(0, "lift", false, 1.3f);
  leap(3);
  EXPECT_THAT(heard, ElementsAre("one", "two", "three", "swing complete", "one", "up", "lift complete"));
}

TEST(Skeleton, AListenerThatChangesTheTrackOrHidesTheFigureEndsTheStep) {
  const std::vector<void (*)(Skeleton&)> interruptions{
      [](Skeleton& s) { s.play(0, "lift", false); }, [](Skeleton& s) { s.clearTrack(0); },
      [](Skeleton& s) { s.setFigure(nullptr); }, [](Skeleton& s) { s.object().setActive(false); }};
  for (const auto interrupt : interruptions) {
    auto& skeleton = stickFigure();
    skeleton.onEvent.add([&](const std::string&) { interrupt(skeleton); });
    skeleton.play(0, "swing", false);
    // The list is emptied only between tests, so what the previous round heard has to be dropped
    // here.
    heard.clear();
    // The event at 0.2 sets off the interruption, and the other 1.8 s of the frame is dropped.
    // Even the newly played `lift` gets none of it, or `up` would be heard too.
    leap(2);
    EXPECT_THAT(heard, ElementsAre("one"));
    // Keeps this figure still in later rounds. After the first case it has `lift` on its track,
    // which would add `up` to the shared list, and its listener refers to `interrupt`, a local of
    // this round.
    skeleton.object().setActive(false);
  }
}

TEST(Skeleton, TracksAreLaidOverEachOtherByWeight) {
  auto& skeleton = stickFigure();
  // A third of the way through `swing` the arm stands at 30 degrees, so the hand, 1 unit along it,
  // lies 0.866 across and 0.5 up.
  skeleton.hold(0, "swing", 1.f / 3);
  skeleton.play(1, "lift", true)->weight = 0.3f;
  skeleton.isFlipped = true;
  skeleton.object().position.x = 5;
  const Vec3 hand = skeleton.boneWorldPosition("hand");
  // Flipping mirrors x about the object's own position, so the 0.866 is taken from 5 rather than
  // added.
  EXPECT_NEAR(hand.x, 5 - 0.866, 1e-3);
  // The arm's own height of 1, `lift`'s 1 unit at weight 0.3, and the 0.5 from the turned arm.
  EXPECT_NEAR(hand.y, 1 + 0.3 + 0.5, 1e-3);
  EXPECT_THROW(skeleton.play(0, "dance", false), Error);
}

TEST(Animator, ATriggerWaitsUntilItIsUsedAndAStateTakesItsChangesBack) {
  auto& animator = *build(R"({"Listener": {}, "Animator": {"states": {
      "rest": {"to": {"busy": "go level>1 !tired"}},
      "busy": {"next": "rest", "clip": {"x": 3, "events": [0.2, "A", 0.4, "B"]}}}}})")
                        .get<Animator>();
  animator.onStateEntered.add([](const std::string& state) { heard.push_back(state); });
  animator.setTrigger("go");
  // The trigger is set but `level` is not above 1 yet, so `rest` stays and the trigger must
  // outlive these frames. `tired` is never set and counts as false.
  stepFrames(3);
  animator.setInteger("level", 2);
  leap(1);
  EXPECT_EQ(animator.object().position.x, 3);
  // Leaving `busy` puts x back to 0. `level` is still 2, so a trigger that had not been used up
  // would lead into `busy` once more.
  stepFrames(5);
  EXPECT_EQ(animator.object().position.x, 0);
  EXPECT_THAT(heard, ElementsAre("rest", "busy", "A", "B", "rest"));
}

TEST(Animator, ALayerWithoutWeightIsSilentAndRebindForgetsParameters) {
  auto& animator = *build(R"({"Listener": {}, "Animator": {"states": {"rest": {}}, "layers": {"extra": {"weight": 0,
      "states": {"off": {"to": {"on": "go"}}, "on": {"clip": {"y": 4, "events": [0.1, "A"]}}}}}}})")
                        .get<Animator>();
  animator.setBool("go", true);
  stepSeconds(1);
  EXPECT_TRUE(heard.empty());
  animator.setLayerWeight(animator.layerIndex("extra"), 0.5f);
  stepSeconds(1);
  EXPECT_THAT(heard, ElementsAre("A"));
  // The clip's y of 4 at the layer's weight of 0.5.
  EXPECT_EQ(animator.object().position.y, 2);
  animator.rebind();
  stepSeconds(1);
  // `go` leads out of `off` for as long as it holds, so finding the layer there after another
  // second shows that the parameter is gone and not merely the state reset.
  EXPECT_EQ(animator.stateName(1), "off");
  EXPECT_EQ(animator.object().position.y, 0);
}

// A layer that found no transition to take asks again once it is in another state, though no parameter has changed.
TEST(Animator, AStateThatFollowsAClipTakesATransitionThatAlreadyHolds) {
  auto& animator = *build(R"({"Animator": {"states": {
      "first": {"next": "second", "clip": {"length": 0.1}},
      "second": {"to": {"third": "ready"}},
      "third": {}}}})")
                        .get<Animator>();
  animator.setBool("ready", true);
  // Leaves time for the clip of 0.1 s, the move to `second` that follows it, and the transition to
  // `third` after that.
  stepSeconds(0.5);
  EXPECT_EQ(animator.stateName(), "third");
}

TEST(Timeline, AMarkerThatPausesHoldsItThereHoweverLongTheFrame) {
  // The timeline sits on a child but animates its parent through `"root": ".."`, so x and the
  // events `A` and `B` go to the object that carries the `Listener`.
  Object& root = build(R"({"Listener": {}, "/timeline": {"Timeline": {"root": "..", "clip": {
      "x": ["Linear", 0, 0, 2, 2], "events": [0.5, "A", 1, "timeline.PauseTimeline", 1.5, "B"]}}}})");
  auto& timeline = *root.getInChildren<Timeline>();
  timeline.onFinished.add([] { heard.push_back("end"); });
  leap(3);
  // The marker at 1 s stopped the first leap there, where x is 1; a second leap must change
  // nothing. After `play` the timeline goes on from the marker without being caught by it again.
  leap(3);
  EXPECT_FLOAT_EQ(root.position.x, 1);
  timeline.play();
  leap(3);
  EXPECT_THAT(heard, ElementsAre("A", "B", "end"));
}

TEST(Timeline, OverlappingClipsShareTheWeightAndNoClipIsJumpedOver) {
  // Static because a local class cannot use the automatic variables of the function around it.
  static std::vector<float> weights;
  struct Probe final : TimelineTrack {
    void onClipStarted(const TimelineClip& clip) override { heard.push_back(clip.fields["name"].text()); }
    void mix(std::span<const TimelineClip> clips) override { weights = mapped(clips, &TimelineClip::weight); }
  };
  Timeline::addTrackKind("probe", true, [](Timeline&, Object&, const Json&) { return std::make_unique<Probe>(); });
  build(R"({"Timeline": {"tracks": [{"kind": "probe", "clips": [{"name": "a", "length": 2},
      {"name": "b", "at": 1, "length": 2}, {"name": "c", "at": 3.1, "length": 0.1}]}]}})");
  // `a` and `b` overlap from 1 to 2 s. At 1.25 s `b` has faded in by a quarter and `a` has the
  // other three quarters, while `c` has not begun.
  leap(1.25);
  EXPECT_THAT(weights, testing::Pointwise(testing::FloatNear(1e-4), {0.75f, 0.25f, 0.f}));
  // Goes from 1.25 to 4.25 s and so over the whole of `c`, which lasts only from 3.1 to 3.2 s; its
  // start must be reported nevertheless.
  leap(3);
  EXPECT_THAT(heard, ElementsAre("a", "b", "c"));
}

TEST(Timeline, AFaultyTrackSpoilsNeitherTheOthersNorTheEnd) {
  struct Broken final : TimelineTrack {
    void onClipStarted(const TimelineClip&) override { throw Error("broken start"); }
    void mix(std::span<const TimelineClip>) override { throw Error("broken mix"); }
    void onTimelineEnded() override { throw Error("broken end"); }
  };
  struct Probe final : TimelineTrack {
    void onClipStarted(const TimelineClip& clip) override { heard.push_back(clip.fields["name"].text()); }
    void onClipEnded(const TimelineClip& clip) override { heard.push_back(clip.fields["name"].text() + " ended"); }
    void onTimelineEnded() override { heard.push_back("track end"); }
  };
  Timeline::addTrackKind("broken", false, [](Timeline&, Object&, const Json&) { return std::make_unique<Broken>(); });
  Timeline::addTrackKind("after", false, [](Timeline&, Object&, const Json&) { return std::make_unique<Probe>(); });
  // The broken track is listed first, so an exception that escaped from it would keep the second
  // track from its turn.
  auto& timeline = *build(R"({"Timeline": {"tracks": [{"kind": "broken", "clips": [{"length": 1}]},
      {"kind": "after", "clips": [{"name": "a", "length": 0.5}, {"name": "b", "at": 0.5, "length": 0.5}]}]}})")
                        .get<Timeline>();
  timeline.onFinished.add([] { heard.push_back("end"); });
  LogCapture log;
  // Frames end at 0.4, 0.8, 1.2 and 1.6 s, so the end of `a` and the start of `b`, both at 0.5 s,
  // fall within one frame and must be reported in that order.
  for (int frame = 0; frame < 4; ++frame) leap(0.4);
  EXPECT_THAT(heard, ElementsAre("a", "a ended", "b", "b ended", "track end", "end"));
  EXPECT_TRUE(log.saw("broken start") && log.saw("broken mix") && log.saw("broken end"));
  EXPECT_FALSE(timeline.isPlaying());
}

}  // namespace
}  // namespace engine
