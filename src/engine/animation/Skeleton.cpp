/*
 * Runs animation entries on tracks and turns them into a pose on demand. Each frame moves the
 * tracks' playheads, sending signals for the events and lap ends they pass, and begin puts the
 * next entry on a track while keeping the last one to blend from. Drawing and bone queries build a
 * fresh pose from the figure, skin, attachments and tracks, and store nothing. Listeners run in
 * the middle of a step and may change tracks, so advance looks at its track again after they
 * return.
 */
#include "engine/animation/Skeleton.h"

#include "base/Error.h"
#include "engine/animation/Pose.h"
#include "engine/core/Clock.h"

namespace engine {

void Skeleton::configure(const Json& json) {
  Renderer::configure(json);
  isFlipped = json["flip"].asBool(false);
  const auto key = json.isText() ? json.text() : json["figure"].text("");
  if (key.empty()) return;
  auto figure = Figure::find(key);
  if (!figure && json["stand_in"]) {
    Console::defect("Missing figure " + key);
    figure = Figure::find(json["stand_in"].text());
  }
  setFigure(figure, json["skin"].text("default"));
  if (!_figure) throw Error("There is no figure {}", key);
  if (json["play"]) play(0, json["play"].text(), true);
}

void Skeleton::draw(Canvas& canvas, const Pen& pen) const {
  if (_figure) pose().draw(canvas, pen.inside({.a = isFlipped ? -1.f : 1.f}));
}

void Skeleton::setFigure(Ref<Figure> figure, std::string skin) {
  // Comes first, so that listeners of onEnded still see the old figure.
  clearTracks();
  _figure = std::move(figure);
  setSkin(std::move(skin));
}

void Skeleton::swapFigure(Ref<Figure> figure) {
  _figure = std::move(figure);
  for (auto& [index, track] : _tracks) {
    // Only a looping entry moves to the new figure's clip, and starts it over. A one-shot, or a
    // loop that the new figure lacks, goes on with its old clip.
    if (!track.entry || !track.entry->loops || !hasAnimation(track.entry->name)) continue;
    track.entry->clip = _figure->animation(track.entry->name);
    track.entry->playhead = {};
  }
}

void Skeleton::setSkin(std::string skin) {
  _skin = std::move(skin);
  resetAttachments();
}

Ref<TrackEntry> Skeleton::makeEntry(int track, const std::string& name, bool loop) const {
  if (!hasAnimation(name))
    throw Error("The figure {} has no animation {}", _figure ? _figure->key : object().name, name);
  return makeRef<TrackEntry>(TrackEntry{track, name, _figure->animation(name), loop});
}

Ref<TrackEntry> Skeleton::play(int track, const std::string& name, bool loop) {
  // Made first, since it throws for an unknown animation and what plays must then stay as it was.
  const auto entry = makeEntry(track, name, loop);
  _tracks[track].waiting.clear();
  begin(entry);
  return entry;
}

Ref<TrackEntry> Skeleton::queue(int track, const std::string& name, bool loop, float delay) {
  if (!_tracks[track].entry) return play(track, name, loop);
  return _tracks[track].waiting.emplace_back(makeEntry(track, name, loop), delay).entry;
}

void Skeleton::hold(int track, const std::string& name, float time, float weight) {
  const auto entry = makeEntry(track, name, false);
  entry->timeScale = 0;
  entry->weight = weight;
  entry->playhead.seek(*entry->clip, time);
  // Replacing the whole track drops its queue and any blend without a signal. The timeScale of 0
  // then keeps advance from moving the playhead.
  _tracks[track] = {entry};
}

void Skeleton::clearTrack(int track, float fadeTime) {
  if (!_tracks[track].entry) return;
  _tracks[track].waiting.clear();
  // An empty clip changes nothing in a pose, so blending into it fades the track out. Its empty
  // name makes entryOf report the track as empty.
  if (fadeTime > 0) return begin(makeRef<TrackEntry>(TrackEntry{track, "", makeRef<Clip>()}), fadeTime);
  // The track is already empty when listeners run, while the old entry lives until they return.
  onEnded(*std::exchange(_tracks[track], {}).entry);
}

void Skeleton::clearTracks() {
  for (const auto& [index, track] : _tracks) clearTrack(index);
}

const Ref<TrackEntry>* Skeleton::entryOf(int track) const {
  const Track* found = findIn(_tracks, track);
  return found && found->entry && !found->entry->name.empty() ? &found->entry : nullptr;
}

Ref<TrackEntry> Skeleton::current(int track) const {
  const Ref<TrackEntry>* entry = entryOf(track);
  return entry ? *entry : nullptr;
}

TrackEntry* Skeleton::playing(int track) const {
  const Ref<TrackEntry>* entry = entryOf(track);
  return entry ? entry->get() : nullptr;
}

void Skeleton::begin(const Ref<TrackEntry>& entry, std::optional<float> mixTime) {
  Track& track = _tracks[entry->track];
  const auto previous = track.previous = std::exchange(track.entry, entry);
  track.age = 0;
  if (previous) {
    // A time passed in wins, then the one set for this pair of names, then the figure's own.
    track.mixTime = mixTime ? *mixTime : valueOr(_mixTimes, {previous->name, entry->name}, _figure->mixTime);
    onInterrupted(*previous);
    onEnded(*previous);
  }
  onStarted(*entry);
}

void Skeleton::onAnimate() {
  const double step = timeScale * (isRealTime ? Clock::unscaledDelta() : Clock::delta());
  for (auto& [index, track] : _tracks) advance(track, step);
}

/// What a listener starts takes no part of this step; what was queued takes the rest of it.
void Skeleton::advance(Track& track, double step) {
  // Held only once listeners run, which may replace the track's entry: every figure advances every frame, and most
  // frames pass nothing, where sharing the entry would cost more than the step.
  TrackEntry* const entry = track.entry.get();
  Ref<TrackEntry> held;
  if (!entry || !isLive()) return;
  const auto isTimed = [&] { return !track.waiting.empty() && track.waiting.front().delay > 0; };
  // With a delay of 0.5, an age of 0.4 and a step of 0.25, this entry takes 0.1 and the next one
  // gets 0.15.
  const double ownStep = isTimed() ? std::clamp(track.waiting.front().delay - track.age, 0.0, step) : step;
  track.age += ownStep;
  if (entry->timeScale <= 0) return;

  double way = ownStep * entry->timeScale;
  // A one-shot that finished in an earlier frame still lets a newly queued entry begin.
  bool hasEnded = entry->isComplete() && !entry->loops;
  while (const auto stop = entry->playhead.advance(*entry->clip, entry->loops, way)) {
    if (!held) held = track.entry;
    const auto clip = entry->clip;  // holds the event's name while listeners run
    stop.event ? onEvent(stop.event->name) : onCompleted(*entry);
    if (track.entry.get() != entry || !isLive()) return;
    hasEnded = stop.isLapEnd;
    if (hasEnded && !track.waiting.empty() && !isTimed()) break;
  }

  if (track.waiting.empty() || !(isTimed() ? ownStep < step : hasEnded)) return;
  // What is left of way is in the clip's time: at a timeScale of 2, 0.1 of it is 0.05 of the step.
  const double rest = isTimed() ? step - ownStep : way / entry->timeScale;
  const auto next = track.waiting.front().entry;
  track.waiting.pop_front();
  begin(next);
  // Listeners in begin may have put something else on the track, which must not take the rest.
  if (track.entry == next) advance(track, rest);
}

Pose Skeleton::pose() const {
  Pose pose(*_figure, _skin);
  for (const auto& [slot, sprite] : _attachments) pose.attach(slot, sprite);
  const auto lay = [](Pose& target, const TrackEntry& entry) { target.apply(*entry.clip, entry.time(), entry.weight); };
  for (const auto& [index, track] : _tracks) {
    if (!track.entry) continue;
    std::optional<Pose> fading;
    // The old entry goes over a copy of the tracks below. With a mixTime of 0.2 and an age of
    // 0.05, the pose then moves 0.75 of the way back to it. A mixTime of 0 fails the test, so
    // nothing is divided by it.
    if (track.previous && track.age < track.mixTime) lay(fading.emplace(pose), *track.previous);
    lay(pose, *track.entry);
    if (fading) pose.blend(*fading, 1 - static_cast<float>(track.age) / track.mixTime);
  }
  return pose;
}

std::optional<Vec2> Skeleton::bonePosition(const std::string& bone) const {
  const int index = _figure ? _figure->boneIndex(bone) : -1;
  if (index < 0) return std::nullopt;
  // Poses the whole figure anew at each call. The flip is repeated below because draw applies it
  // through the pen, outside the pose.
  const Vec2 place = pose().boneTransforms()[index].apply({}) / PixelsPerUnit;
  return Vec2{isFlipped ? -place.x : place.x, place.y};
}

Vec3 Skeleton::boneWorldPosition(const std::string& bone) const {
  const Vec2 place = object().worldTransform().apply(bonePosition(bone).value_or(Vec2{}));
  return {place.x, place.y, object().worldPosition().z};
}

Vec2 Skeleton::size() const { return _figure ? _figure->size * (_figure->scale / PixelsPerUnit) : Vec2{}; }

void BoneFollower::onLateUpdate() {
  if (_skeleton) object().setWorldPosition(_skeleton->boneWorldPosition(_bone));
}

}  // namespace engine
