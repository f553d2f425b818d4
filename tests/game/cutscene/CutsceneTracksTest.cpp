/*
 * Plays small timelines, written as JSON prefabs, and checks what their tracks do to the objects
 * they drive. A test builds its object with make, steps the clock to a chosen moment within or
 * after a clip, and reads the component that the track moves. The expected numbers follow from the
 * clip times and the seconds stepped so far, so the steps of a test add up and their order
 * matters.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/Audio.h"
#include "engine/world/Prefab.h"
#include "game/cutscene/BGScroll.h"
#include "support/Testing.h"

using namespace engine;

namespace {

Object& make(std::string_view definition) { return Prefab("test", Json::parse(definition)).instantiate(); }

}  // namespace

TEST(CutsceneTracks, ALocalBackgroundClipGoesOnFromWhereTheBackgroundStands) {
  auto& scroll = *make(R"({"Sprite": "bg/bank", "BGScroll": {}, "Timeline": {"tracks": [{"kind": "BG", "clips": [
    {"length": 1, "scroll_x": 7.25}, {"at": 1, "length": 1, "local": true},
    {"at": 2, "length": 1, "loop": true, "left": true, "speed": 2}]}]}})")
                      .get<BGScroll>();
  stepSeconds(1.5);
  // The first clip left 7.25, which counts as 0.25 here; the local clip goes on from there and
  // does not start again at zero.
  EXPECT_FLOAT_EQ(scroll.scrollX, 0.25f);
  stepSeconds(1.5);
  // One second to the left at speed 2: 0.25 - 2 = -1.75.
  EXPECT_NEAR(scroll.scrollX, -1.75, 0.1);
}

TEST(CutsceneTracks, AnAlphaIsMixedOverWhatElseSetsIt) {
  auto& tint = *make(R"({"Tint": {}, "Timeline": {"clip": {"length": 9},
    "tracks": [{"kind": "UIDirection", "clips": [{"at": 1, "length": 2, "in": 2, "alpha": 1}]}]}})")
                    .get<Tint>();
  stepSeconds(0.5);
  tint.color.a = 0.2f;
  stepSeconds(1.5);
  // At 2 s the clip is halfway through its fade-in of 2 s, so alpha 1 has weight 0.5: 0.2 + (1 -
  // 0.2) * 0.5 = 0.6.
  EXPECT_NEAR(tint.color.a, 0.6, 0.02);
  stepSeconds(2);
  // The clip ended at 3 s, and the alpha that was set underneath it is back.
  EXPECT_FLOAT_EQ(tint.color.a, 0.2f);
}

TEST(CutsceneTracks, ATweenStartsOnceAndSlowMotionEndsWithItsClip) {
  auto& object = make(R"({"Timeline": {"clip": {"length": 9}, "tracks": [
    {"kind": "Tween", "tweens": {"1": {"x": 3}}, "clips": [{"length": 5}]},
    {"kind": "Slowmotion", "clips": [{"length": 0.2}]}]}})");
  stepSeconds(3);
  EXPECT_FLOAT_EQ(object.position.x, 3);
  // Three seconds were stepped but the timeline reads about 1.2: it lost time in the slow clip,
  // yet went well past that clip's end at 0.2.
  EXPECT_NEAR(object.get<Timeline>()->time(), 1.2, 0.2);
}

TEST(CutsceneTracks, ALoopComesBackAndAReversedClipRunsFromItsEnd) {
  auto& skeleton = *make(R"({"Skeleton": "deckhand", "Timeline": {"tracks": [{"kind": "Skeleton", "clips": [
    {"length": 1, "anim": "move", "loop": true}, {"at": 1, "length": 1, "anim": "promote", "reverse": true}]}]}})")
                        .get<Skeleton>();
  stepSeconds(0.5);
  // Another animation cuts in during the clip; the looping track has to take the skeleton back.
  skeleton.play(0, "idle", true);
  stepSeconds(0.1);
  EXPECT_EQ(skeleton.current()->name, "move");
  stepSeconds(0.6);
  // The timeline stands at 1.2 s, 0.2 s into the reversed clip, so the animation is 0.2 s before
  // its end.
  EXPECT_NEAR(skeleton.current()->time(), skeleton.figure()->animation("promote")->length - 0.2, 0.04);
}

TEST(CutsceneTracks, MarkersAndCurvesDirectAnActor) {
  auto& object = make(R"({"/camera": {"turn": 10}, "CutsceneBillboard": {"objects": ["sign"], "camera": "camera"},
    "/actor": {"turn": 30, "Skeleton": "deckhand", "CharacterColorChanger": {}, "/sign": {},
      "UIDialogueIllust": {}, "/face_2": {}, "/face_3": {}},
    "/ship": {"Animator": "vibration", "TimelineAnimatorControl": {"bool": "vibeLoop", "boolset": true}},
    "Timeline": {"clip": {
      "actor.tintColor": "#ff0000", "actor.hue": 0.33334, "actor.face": 3, "events": [0.1, "ship.setAnimator"]}}})");
  // Past the event at 0.1, which switches the ship's animator.
  stepSeconds(0.3);
  const auto color = object.findDeep("actor")->get<Skeleton>()->color;
  // A hue shift of a third of the colour circle turns the red tint into green.
  EXPECT_NEAR(color.r, 0, 0.01);
  EXPECT_NEAR(color.g, 1, 0.01);
  // The sign hangs below an actor turned by 30, so it needs -20 of its own to face as the camera
  // does: 30 - 20 = 10.
  EXPECT_FLOAT_EQ(object.findDeep("sign")->rotation, -20);
  EXPECT_FALSE(object.findDeep("face_2")->isActiveSelf());
  EXPECT_TRUE(object.findDeep("face_3")->isActiveSelf());
  EXPECT_EQ(object.getInChildren<Animator>()->stateName(), "shaking");
}

TEST(CutsceneTracks, ASoundStartsOnceWhenItTakesTheLead) {
  // Each clip leads for a while: the later one only once it outweighs the earlier in their overlap.
  const int before = AudioSource::startCount();
  make(R"({"Timeline": {"clip": {"length": 9}, "tracks": [{"kind": "Sound", "clips": [
    {"length": 2, "sound": "sound/bgm/bgm_raid_ready"}, {"at": 1, "length": 2, "sound": "sound/bgm/bgm_gacha_normal"}]}]}})");
  stepSeconds(1.2);
  // The clips overlap from 1 s to 2 s. At 1.2 s the later one is only a fifth of the way in, so it
  // has not started yet.
  EXPECT_EQ(AudioSource::startCount() - before, 1);
  stepSeconds(2);
  EXPECT_EQ(AudioSource::startCount() - before, 2);
}
