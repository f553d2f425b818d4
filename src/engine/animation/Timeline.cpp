/*
 * Plays curves, events and tracks of clips along one playhead. Tracks are built by factories that
 * are registered by kind. Each frame moves the playhead from event to event, and evaluate then
 * applies the curves, brings the clips up to date and lets each track mix its own. At the end of a
 * timeline that does not loop, the tracks are told first and onFinished comes last.
 */
#include "engine/animation/Timeline.h"

#include <unordered_map>

#include "engine/core/Clock.h"

namespace engine {
namespace {

struct TrackKind {
  bool clipsBlend;
  Timeline::TrackFactory factory;
};

std::unordered_map<std::string, TrackKind>& trackKinds() {
  // Built at the first call, so that kinds can be added while other statics are still being
  // initialised.
  static std::unordered_map<std::string, TrackKind> kinds;
  return kinds;
}

TimelineClip clipOf(const Json& json) {
  return {json, json["at"].asFloat(0), json["length"].asFloat(), json["in"].asFloat(0), json["out"].asFloat(0)};
}

void crossFade(std::vector<TimelineClip>& clips) {
  for (size_t i = 1; i < clips.size(); ++i) {
    // Needs the clips sorted by start. One at 0 of length 3 and one at 2 overlap by 1, so both
    // ease over 1, whatever eases were authored there.
    const float overlap = clips[i - 1].start + clips[i - 1].length - clips[i].start;
    if (overlap > 0) clips[i - 1].easeOut = clips[i].easeIn = overlap;
  }
}

float weightOf(const TimelineClip& clip) {
  const auto ramp = [](float way, float span) { return span > 0 ? clamp01(way / span) : 1; };
  return ramp(clip.time, clip.easeIn) * ramp(clip.length - clip.time, clip.easeOut);
}

/// Each call of a track runs under the net, so that a faulty track leaves the others, and the timeline's end, alone.
template <class... Args>
void tell(TimelineTrack& track, void (TimelineTrack::*hook)(Args...), const auto&... args) {
  guarded("a timeline track", [&] { (track.*hook)(args...); });
}

void playClip(TimelineTrack& track, TimelineClip& clip, float time) {
  // A clip that one long frame jumps over still plays for that frame.
  const bool wasAhead = clip.time <= 0 && !clip.isActive;
  const float now = time - clip.start;
  // For a clip at 1 of length 0.1 and frames at 0.9 and 1.2, now is 0.2 and past the end, yet
  // wasAhead makes it active for this frame.
  const bool isActive = now >= 0 && (now < clip.length || wasAhead);
  const bool wasActive = std::exchange(clip.isActive, isActive);
  clip.time = std::min(now, clip.length);
  clip.weight = isActive ? weightOf(clip) : 0;
  if (isActive && !wasActive) tell(track, &TimelineTrack::onClipStarted, clip);
  if (isActive) tell(track, &TimelineTrack::onClipFrame, clip);
  if (wasActive && !isActive) tell(track, &TimelineTrack::onClipEnded, clip);
}

}  // namespace

bool Timeline::addTrackKind(std::string kind, bool clipsBlend, TrackFactory factory) {
  trackKinds()[std::move(kind)] = {clipsBlend, std::move(factory)};
  return true;
}

void Timeline::configure(const Json& json) {
  _root = &resolve(object(), json["root"].text(""));
  _loops = json["loop"].asBool(false);
  _playsWhenShown = json["autoplay"].asBool(true);
  isRealTime = json["real_time"].asBool(false);
  _clip = Clip(json["clip"]);
  _curves = BoundClip(_clip, *_root);
  for (const Json& track : json["tracks"]) _tracks.push_back(trackOf(track));
}

Timeline::Track Timeline::trackOf(const Json& json) {
  const TrackKind* kind = findIn(trackKinds(), json["kind"].text());
  if (!kind) throw Error("There is no timeline track of the kind {}", json["kind"].text());
  auto clips = mapped(json["clips"].elements(), clipOf);
  sortBy(clips, &TimelineClip::start);
  if (kind->clipsBlend) crossFade(clips);
  // Stretches the curves' length to the end of the last clip, or the lap would end before it.
  for (const auto& clip : clips) _clip.length = std::max(_clip.length, clip.start + clip.length);
  return {kind->factory(*this, resolve(*_root, json["on"].text("")), json), std::move(clips)};
}

void Timeline::play() {
  if (_playhead.isComplete() && !_loops) _playhead = {};
  _isPlaying = true;
}

void Timeline::stop() {
  _isPlaying = false;
  _playhead = {};
  for (auto& [behaviour, clips] : _tracks) {
    // Time -1 lies before any clip that starts at 0 or later, so a running one gets onClipEnded
    // and counts as ahead again. The curves are not applied, so what they moved stays put.
    for (auto& clip : clips) playClip(*behaviour, clip, -1);
  }
}

void Timeline::onEnabled() {
  if (!_playsWhenShown) return;
  stop();
  play();
}

void Timeline::onAnimate() {
  if (!_isPlaying) return;
  double step = std::max(0.0, speed * (isRealTime ? Clock::unscaledDelta() : Clock::delta()));
  while (const auto stop = _playhead.advance(_clip, _loops, step)) {
    if (stop.isLapEnd && !_loops) return finish();
    if (!stop.event) continue;
    // Brings curves and clips up to the event before its method runs.
    evaluate();
    guarded(stop.event->name, [&] { ComponentTypes::call(*_root, stop.event->name); });
    // After a stop in that method, one more evaluate could start the clips again.
    if (!_isPlaying || !isLive()) return;
  }
  evaluate();
}

void Timeline::evaluate() {
  _curves.apply(time());
  for (auto& [behaviour, clips] : _tracks) {
    for (auto& clip : clips) playClip(*behaviour, clip, time());
    tell(*behaviour, &TimelineTrack::mix, std::span<const TimelineClip>(clips));
  }
}

void Timeline::finish() {
  evaluate();
  // Cleared before anyone is told, so that a listener can call play and start over.
  _isPlaying = false;
  for (const auto& track : _tracks) tell(*track.behaviour, &TimelineTrack::onTimelineEnded);
  onFinished();
}

}  // namespace engine
