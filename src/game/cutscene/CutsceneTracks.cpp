// The kinds of timeline track that cutscenes add to the engine's curves. See docs/story.md.

#include <algorithm>
#include <cmath>

#include "control/resource/ResourceManager.h"
#include "control/sound/SoundManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/Tween.h"
#include "engine/world/ComponentType.h"
#include "game/combat/scene/SDManager.h"
#include "game/cutscene/BGScroll.h"

namespace {

using engine::Object;
using engine::Timeline;
using engine::TimelineClip;
using Clips = std::span<const TimelineClip>;

/// The first of the heaviest clips; null between clips.
const TimelineClip* leaderOf(Clips clips) {
  const auto heaviest = std::ranges::max_element(clips, {}, &TimelineClip::weight);
  return heaviest != clips.end() && heaviest->weight > 0 ? &*heaviest : nullptr;
}

/// The clips' `field` by their weights, and `base` for the weight that is left.
float blend(Clips clips, std::string_view field, float base, float absent = 0) {
  float sum = 0;
  float weights = 0;
  for (const auto& clip : clips) {
    // A clip without the field counts as `absent`, not as `base`.
    sum += clip.weight * clip.fields[field].asFloat(absent);
    weights += clip.weight;
  }
  // A clip of 0.8 at weight 0.25 over a base of 1 gives 0.2 + 0.75 = 0.95.
  return sum + (1 - weights) * base;
}

// Steers a BGScroll in one of two ways. With "loop" the background advances by itself at the
// clip's speed, and `mix` keeps out. Otherwise `mix` sets the position from the clips' weights.
class BGTrack final : public engine::TimelineTrack {
 public:
  BGTrack(Timeline&, Object& binding, const Json&) : _scroll(engine::linked<BGScroll>(binding, "")) {}

  void onClipStarted(const TimelineClip& clip) override {
    if (!clip.fields["local"].asBool(false)) return;
    // Drops whole tiles, which cannot be seen on a tiled sprite: 3.7 becomes 0.7, and -3.7 becomes
    // -0.7.
    _scroll->scrollX -= std::trunc(_scroll->scrollX);
    // Keyed by the clip's address, so `mix` must be given the same clip objects to find it.
    _localStarts[&clip] = _scroll->scrollX;
  }

  void onClipFrame(const TimelineClip& clip) override {
    _scroll->speed = clip.fields["speed"].asFloat(0);
    _scroll->loop = clip.fields["loop"].asBool(false);
    _scroll->left = clip.fields["left"].asBool(false);
  }

  void mix(Clips clips) override {
    // Between clips the background stays where the last one left it.
    if (_scroll->loop || !leaderOf(clips)) return;
    _scroll->speed = blend(clips, "speed", 0);
    _scroll->scrollX = 0;
    for (const auto& clip : clips) {
      // A "local" clip adds its stored start, any other its "scroll_x": 0.7 and 2 at half weight
      // each give 1.35.
      _scroll->scrollX += clip.weight * valueOr(_localStarts, &clip, clip.fields["scroll_x"].asFloat(0));
    }
  }

 private:
  Handle<BGScroll> _scroll;
  /// Where the background stood when a "local" clip began.
  std::map<const TimelineClip*, float> _localStarts;
};

/// Has a source of its own, whose "volume" and "loop" hold between the clips.
class CutsceneSoundTrack final : public engine::TimelineTrack {
 public:
  CutsceneSoundTrack(Timeline&, Object&, const Json& fields)
      : m_DefaultVolume(fields["volume"].asFloat(1)), m_DefaultLoop(fields["loop"].asBool(false)) {}

  void mix(Clips clips) override {
    const bool isMuted = SoundManager::isInit() && SoundManager::GetMute(SoundManager::SoundType::Cutscene);
    // Muting only sets the volume to 0, so the sound keeps its place and is heard again from
    // there.
    _source.setVolume(isMuted ? 0 : blend(clips, "volume", m_DefaultVolume, 1));
    const auto* leader = leaderOf(clips);
    const bool loops = leader ? leader->fields["loop"].asBool(true) : m_DefaultLoop;
    _source.setLooping(loops);
    // The test for no leader comes first, so a gap leaves `_leader` as it was, and the same clip
    // does not restart its sound after it.
    if (!leader || std::exchange(_leader, leader) == leader) return;
    const auto sound = ResourceManager::loadSound(leader->fields["sound"].text());
    // A new clip with the sound that is already loaded in the source lets it run on.
    if (sound != _source.clip()) _source.play(sound, loops);
  }

  // Gaps do not stop the source, so the end of the timeline has to.
  void onTimelineEnded() override { _source.stop(); }

 private:
  float m_DefaultVolume;
  bool m_DefaultLoop;
  engine::AudioSource _source;
  const TimelineClip* _leader = nullptr;
};

/// A clip that takes the lead restarts the one of the track's "tweens" that its "id" names.
class CutsceneTweenTrack final : public engine::TimelineTrack {
 public:
  CutsceneTweenTrack(Timeline&, Object& binding, const Json& fields) : _object(&binding), _tweens(fields["tweens"]) {}

  void mix(Clips clips) override {
    const auto* leader = leaderOf(clips);
    // Here the exchange comes first, so a gap is remembered, and a clip that leads again after it
    // starts its tween anew.
    if (std::exchange(_leader, leader) == leader || !leader) return;
    // Rewound before `start` reads the object's position, so that the offsets of successive moves
    // do not add up.
    _running.rewind();
    _running = start(_tweens.at(leader->fields["id"].text("1")), leader->fields["duration"].asFloat(1));
  }

 private:
  engine::Tween start(const Json& tween, float duration) const {
    using engine::Tween;
    const auto offset = engine::Vec3{tween["x"].asFloat(0), tween["y"].asFloat(0), 0};
    const float scale = tween["scale"].asFloat(1);
    // Each tween does one thing: "turn" goes before "scale", and "x" and "y" count only without
    // both.
    auto started = tween["turn"]    ? Tween::rotate(*_object, tween["turn"].asFloat(), duration)
                   : tween["scale"] ? Tween::scale(*_object, {scale, scale}, duration)
                                    : Tween::move(*_object, _object->position + offset, duration);
    return started.loops(tween["loops"].asInt(1), Tween::Loop::PingPong);
  }

  Handle<Object> _object;
  Json _tweens;
  engine::Tween _running;
  const TimelineClip* _leader = nullptr;
};

/// The alpha of a `Tint`.
class CutsceneUIDirectionTrack final : public engine::TimelineTrack {
 public:
  CutsceneUIDirectionTrack(Timeline&, Object& binding, const Json&)
      : _group(engine::linked<engine::Tint>(binding, "")) {}

  void mix(Clips clips) override {
    // What anything else has set becomes the base under the clips.
    if (_group->color.a != m_AssignedAlpha) m_DefaultAlpha = _group->color.a;
    // The written value is remembered so that the track does not take it for a change from
    // outside. With a base of 1 and a clip of alpha 0 at weight 0.25 it writes 0.75. If that
    // became the base, the next frame would fade from 0.75, and so on. Without clips the base
    // itself is written back.
    _group->color.a = m_AssignedAlpha = blend(clips, "alpha", m_DefaultAlpha);
  }

 private:
  Handle<engine::Tint> _group;
  float m_DefaultAlpha = 0;
  // No real alpha is negative, so the first `mix` takes the group's own alpha as the base.
  float m_AssignedAlpha = -1;
};

/// A face, from the track's "atlas".
class SlotTrack final : public engine::TimelineTrack {
 public:
  SlotTrack(Timeline&, Object& binding, const Json& fields)
      : _skeleton(engine::linked<engine::Skeleton>(binding, "")), _atlas(fields.at("atlas").text()) {}

  void onClipFrame(const TimelineClip& clip) override {
    for (const char* slot : {"eye", "mouth"}) {
      // With the atlas "a" and "eye" at 3 this asks for "a/eye_03". The 0 is fixed text, not
      // padding, so 12 would give "eye_012".
      _skeleton->setAttachment(slot, engine::artOf(fmt::format("{}/{}_0{}", _atlas, slot, clip.fields[slot].asInt(0))));
    }
  }

 private:
  Handle<engine::Skeleton> _skeleton;
  std::string _atlas;
};

// Changes the speed of the very timeline that it plays on, so its own clip is stretched as well.
// The end of a clip sets the speed to 1, not to what it was before.
class SlowmotionTrack final : public engine::TimelineTrack {
 public:
  SlowmotionTrack(Timeline& timeline, Object&, const Json&) : _director(timeline) {}

  void onClipFrame(const TimelineClip& clip) override { _director.speed = clip.fields["speed"].asFloat(0.1f); }
  void onClipEnded(const TimelineClip&) override { _director.speed = 1; }

 private:
  Timeline& _director;
};

/// A looping clip runs on the skeleton's own clock, so it goes on while the timeline waits. Any other follows the
/// timeline. A name that is no animation resets a part of the pose.
class SkeletonTrack final : public engine::TimelineTrack {
 public:
  SkeletonTrack(Timeline&, Object& binding, const Json& fields)
      : _skeleton(engine::linked<engine::Skeleton>(binding, "")),
        trackIndex(fields["track"].asInt(0)),
        isCaptain(binding.name == SDManager::CAPTAIN_OBJ_NAME) {}

  void mix(Clips clips) override {
    // The skeleton blends from one animation to the next by itself.
    const auto* clip = leaderOf(clips);
    // Without a figure there are no animations to look up yet.
    if (!clip || !_skeleton->figure()) return;
    const auto name = clip->fields["anim"].text();
    if (!_skeleton->hasAnimation(name)) return clear(name);
    clip->fields["loop"].asBool(false) ? keepLooping(name, *clip) : hold(name, *clip);
  }

 private:
  void keepLooping(const std::string& name, const TimelineClip& clip) {
    auto entry = _skeleton->current(trackIndex);
    // Started only if this animation is not already looping on the track. Otherwise every frame
    // would throw it back to its beginning.
    if (!entry || entry->name != name || !entry->loops) entry = _skeleton->play(trackIndex, name, true);
    entry->timeScale = clip.fields["speed"].asFloat(1);
    entry->weight = clip.weight;
  }

  void hold(const std::string& name, const TimelineClip& clip) {
    const float duration = _skeleton->figure()->animation(name)->length;
    // A length of 0 is kept away from fmod, which would return NaN.
    const float lap = duration > 0 ? std::fmod(clip.time * clip.fields["speed"].asFloat(1), duration) : 0;
    const float time = lap + clip.fields["start_time"].asFloat(0);
    // For a length of 2, a clip time of 2.5 at speed 2 gives 5, which wraps to 1. A "start_time"
    // of 0.25 makes it 1.25, and "reverse" turns that into 0.75.
    _skeleton->hold(trackIndex, name, clip.fields["reverse"].asBool(false) ? duration - time : time, clip.weight);
  }

  // Names the parts to reset. "clearbone" and "cleardraworder" end after the tracks and leave the
  // attachments alone, while "clearall" goes on to those too. A name not listed here, such as a
  // misspelt animation, clears this track, the mouth and the eyes.
  void clear(const std::string& what) {
    if (what == "clearall" || what == "clearbone" || what == "cleardraworder") _skeleton->clearTracks();
    if (what == "clearbone" || what == "cleardraworder") return;
    if (what == "cleartrack") return _skeleton->clearTrack(trackIndex);
    if (what == "clearmouth") return _skeleton->resetAttachment("mouth");
    if (what == "cleareye") return clearEyes();

    if (what == "clearall" || what == "clearslot" || what == "clearattachment") {
      _skeleton->resetAttachments();
    } else {
      _skeleton->clearTrack(trackIndex);
      _skeleton->resetAttachment("mouth");
    }
    // Needed even after all attachments were reset, because it also gives the captain his idle
    // face, which that reset would otherwise undo. For the same reason the hair comes last.
    clearEyes();
    if (isCaptain) SDManager::setCutsceneCaptainHairIdle(*_skeleton);
  }

  void clearEyes() {
    for (const char* slot : {"eye", "eyeball", "eye_cry", "eye_spiral1", "eye_spiral2"})
      _skeleton->resetAttachment(slot);
    if (isCaptain) SDManager::setCutsceneCaptainFaceIdle(*_skeleton);
  }

  Handle<engine::Skeleton> _skeleton;
  int trackIndex;
  bool isCaptain;
};

// Wraps a track class in a factory for the timeline. This is why each class takes the same three
// constructor parameters, even those that it ignores.
template <class Track>
bool addKind(std::string kind, bool clipsBlend) {
  return Timeline::addTrackKind(std::move(kind), clipsBlend,
                                [](Timeline& timeline, Object& binding, const Json& fields) {
                                  return std::make_unique<Track>(timeline, binding, fields);
                                });
}

// The array exists for its initialisers, which register the kinds during static initialisation.
// The flag is true for the classes that work through `mix`, and false for the two that only handle
// single clips.
const bool kinds[] = {addKind<BGTrack>("BG", true),
                      addKind<CutsceneSoundTrack>("Sound", true),
                      addKind<CutsceneTweenTrack>("Tween", true),
                      addKind<CutsceneUIDirectionTrack>("UIDirection", true),
                      addKind<SlotTrack>("Slot", false),
                      addKind<SlowmotionTrack>("Slowmotion", false),
                      addKind<SkeletonTrack>("Skeleton", true)};

}  // namespace
