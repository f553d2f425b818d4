#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/BoundClip.h"
#include "engine/core/Signal.h"

namespace engine {

/// One clip of a custom track, as it stands in the running frame.
struct TimelineClip {
  /// The clip's authored fields.
  Json fields;
  float start = 0;
  float length = 0;
  float easeIn = 0;
  float easeOut = 0;

  /// 1 inside the clip, less while it eases or overlaps a neighbour, 0 outside.
  float weight = 0;
  /// Since the clip's start.
  float time = 0;
  bool isActive = false;
};

/// A kind of track that code adds to timelines. Each frame its active clips are played, then all are mixed.
class TimelineTrack {
 public:
  virtual ~TimelineTrack() = default;

  virtual void onClipStarted(const TimelineClip&) {}
  virtual void onClipFrame(const TimelineClip&) {}
  virtual void onClipEnded(const TimelineClip&) {}
  virtual void mix(std::span<const TimelineClip>) {}
  virtual void onTimelineEnded() {}
};

/// Plays curves, markers and tracks of clips on the objects below one root. See docs/art.md.
class Timeline final : public Component {
 public:
  /// Makes a track for the object that it is bound to, from the track's authored fields.
  using TrackFactory = std::function<std::unique_ptr<TimelineTrack>(Timeline&, Object& binding, const Json& fields)>;

  /// Answers true, to be kept in a constant. Unless `clipsBlend`, overlapping clips both have their full weight.
  static bool addTrackKind(std::string kind, bool clipsBlend, TrackFactory factory);

  void configure(const Json& json);

  /// From where it is paused, or from the start.
  void play();
  /// A marker that pauses holds the timeline at that marker, however long the frame.
  void pause() { _isPlaying = false; }
  /// Back to the start, not playing.
  void stop();

  bool isPlaying() const { return _isPlaying; }
  float time() const { return _playhead.time(); }
  float duration() const { return _clip.length; }

  float speed = 1;
  bool isRealTime = false;
  Signal<> onFinished;

  void onEnabled() override;
  void onAnimate() override;

 private:
  struct Track {
    std::unique_ptr<TimelineTrack> behaviour;
    std::vector<TimelineClip> clips;
  };

  Track trackOf(const Json& json);
  void evaluate();
  void finish();

  Object* _root = nullptr;
  Clip _clip;
  BoundClip _curves;
  std::vector<Track> _tracks;
  Playhead _playhead;
  bool _loops = false;
  bool _playsWhenShown = true;
  bool _isPlaying = false;
};

}  // namespace engine
