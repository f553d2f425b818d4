#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/animation/Figure.h"
#include "engine/core/Signal.h"
#include "engine/world/Renderer.h"

namespace engine {

class Pose;

/// One play of an animation on a track.
struct TrackEntry {
  float time() const { return playhead.time(); }
  bool isComplete() const { return playhead.isComplete(); }

  int track = 0;
  /// Empty for the entry that fades a track out.
  std::string name;
  Ref<Clip> clip;
  bool loops = false;
  float timeScale = 1;
  float weight = 1;
  Playhead playhead;
};

/// Shows a figure and plays its animations on numbered tracks, the higher over the lower. Time and events always run;
/// a pose is worked out only when it is drawn or a bone is asked for. A step of any length reports every event that it
/// passes, in order, and a listener may change tracks or hide the object.
class Skeleton final : public Renderer {
 public:
  /// `json` may be just the figure's key.
  void configure(const Json& json);
  void draw(Canvas& canvas, const Pen& pen) const override;

  /// Empty until one is set.
  const Ref<Figure>& figure() const { return _figure; }
  /// Starts afresh, with no tracks and no attachments. Listeners stay.
  void setFigure(Ref<Figure> figure, std::string skin = "default");
  /// Changes the looks only: what plays goes on.
  void swapFigure(Ref<Figure> figure);
  /// Also drops the attachments.
  void setSkin(std::string skin);
  /// Fills a slot in place of its own part; none empties it.
  void setAttachment(const std::string& slot, Sprite sprite) { _attachments[slot] = sprite; }
  void resetAttachment(const std::string& slot) { _attachments.erase(slot); }
  void resetAttachments() { _attachments.clear(); }

  bool hasAnimation(const std::string& name) const { return _figure && _figure->animation(name); }
  /// In place of whatever plays or waits on the track. Throws `Error` for an animation that the figure lacks.
  Ref<TrackEntry> play(int track, const std::string& name, bool loop);
  /// Follows the track's last entry: at its end (the end of a lap), or `delay` after its start when that is above 0.
  Ref<TrackEntry> queue(int track, const std::string& name, bool loop, float delay = 0);
  /// Holds the track at one moment of an animation, passing no events.
  void hold(int track, const std::string& name, float time, float weight = 1);
  /// Empties the track, fading to the rest pose over `fadeTime`.
  void clearTrack(int track, float fadeTime = 0);
  void clearTracks();
  /// Empty when the track is.
  Ref<TrackEntry> current(int track = 0) const;
  /// As `current`, for code that asks in every frame and keeps nothing: null when the track is empty.
  TrackEntry* playing(int track) const;
  void setMix(const std::string& from, const std::string& to, float seconds) { _mixTimes[{from, to}] = seconds; }

  /// In the object's own space, in units; none for a bone that the figure lacks.
  std::optional<Vec2> bonePosition(const std::string& bone) const;
  /// The object's own position for a bone that the figure lacks.
  Vec3 boneWorldPosition(const std::string& bone) const;
  /// What the figure takes up at rest, in the object's own space, in units.
  Vec2 size() const;

  bool isFlipped = false;
  float timeScale = 1;
  bool isRealTime = false;

  Signal<const TrackEntry&> onStarted;
  /// At the end of every lap.
  Signal<const TrackEntry&> onCompleted;
  /// Another entry takes its place; `onEnded` follows.
  Signal<const TrackEntry&> onInterrupted;
  Signal<const TrackEntry&> onEnded;
  Signal<const std::string&> onEvent;

  void onAnimate() override;

 private:
  struct Waiting {
    Ref<TrackEntry> entry;
    float delay;
  };
  struct Track {
    Ref<TrackEntry> entry;
    double age = 0;
    /// The entry that is still being blended out, frozen where it was.
    Ref<TrackEntry> previous;
    float mixTime = 0;
    std::deque<Waiting> waiting;
  };

  Ref<TrackEntry> makeEntry(int track, const std::string& name, bool loop) const;
  /// What plays on the track, or null.
  const Ref<TrackEntry>* entryOf(int track) const;
  void begin(const Ref<TrackEntry>& entry, std::optional<float> mixTime = {});
  void advance(Track& track, double step);
  Pose pose() const;

  Ref<Figure> _figure;
  std::string _skin = "default";
  OrderedMap<std::string, Sprite> _attachments;
  /// Never erased from, so that listeners may do anything while the tracks advance.
  std::map<int, Track> _tracks;
  std::map<std::pair<std::string, std::string>, float> _mixTimes;
};

/// Keeps its object on a bone of a skeleton.
class BoneFollower final : public Component {
 public:
  BoneFollower(Skeleton& skeleton, std::string bone) : _skeleton(&skeleton), _bone(std::move(bone)) {}

  void onLateUpdate() override;

 private:
  Handle<Skeleton> _skeleton;
  std::string _bone;
};

}  // namespace engine
