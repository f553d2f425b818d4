/*
 * Reads curves and clips from JSON and walks through a clip's time. A curve finds the last key
 * reached and blends towards the next with that key's ease. A clip gathers curves and sorted
 * events, and the playhead steps from one event to the next and then to the end of the lap.
 */
#include "engine/animation/Curve.h"

#include "engine/world/Catalog.h"

namespace engine {

Value lerp(const Value& from, const Value& to, float t) { return Value(lerp(from.color(), to.color(), t)); }

Curve::Curve(const Json& json) {
  if (!json.isArray()) {
    _keys = {keyOf(0, json, Ease::Step)};
    return;
  }
  _keys.clear();
  // The ease is kept in the key that it leads to: [0, 1, "Linear", 2, 5] goes evenly from 1 at
  // time 0 to 5 at time 2.
  Ease ease = Ease::InOutSine;
  for (size_t i = 0; i < json.elements().size(); ++i) {
    if (json.at(i).isText()) {
      ease = enumOf<Ease>(json.at(i));
    } else {
      const float time = json.at(i).asFloat();
      _keys.push_back(keyOf(time, json.at(++i), ease));
    }
  }
  // Two keys may share a time, which makes the value jump there.
  if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, &Key::time)) {
    throw Error("The curve {} needs keys in the order of their times", json.dump());
  }
}

Curve::Key Curve::keyOf(float time, const Json& value, Ease ease) {
  // Flags and names keep the default ease, Step, which holds the earlier value until the key's
  // time.
  if (value.isBool()) return {time, Value(value.asFloat())};
  if (!value.isText()) return {time, value.isArray() ? Value(vec2Of(value)) : Value(value.asFloat()), "", ease};
  if (value.text().starts_with('#')) return {time, Value(colorOf(value)), "", ease};
  return {time, {}, value.text()};
}

size_t Curve::indexAt(float time) const {
  size_t index = 0;
  while (index + 1 < _keys.size() && _keys[index + 1].time <= time) ++index;
  return index;
}

Value Curve::at(float time) const {
  const size_t index = indexAt(time);
  const Key& from = _keys[index];
  if (index + 1 == _keys.size() || time <= from.time) return from.value;
  const Key& to = _keys[index + 1];
  // The gap is never zero here: the next key lies after time, and this one before it.
  return lerp(from.value, to.value, eased(to.ease, (time - from.time) / (to.time - from.time)));
}

const std::string& Curve::nameAt(float time) const { return _keys[indexAt(time)].name; }

std::pair<std::string, std::string> splitTarget(std::string_view text) {
  const auto dot = text.rfind('.');
  if (dot == text.npos) return {"", std::string(text)};
  return {std::string(text.substr(0, dot)), std::string(text.substr(dot + 1))};
}

Clip::Clip(const Json& json) {
  if (!json) return;
  for (const auto& [key, value] : json.members()) {
    if (key == "length" || key == "events" || key == "//") continue;
    auto [target, property] = splitTarget(key);
    channels.push_back({std::move(target), std::move(property), Curve(value)});
    length = std::max(length, channels.back().curve.endTime());
  }
  const Json timed = json["events"];
  for (int i = 0; i < timed.size(); i += 2) events.push_back({timed.at(i).asFloat(), timed.at(i + 1).text()});
  sortBy(events, &Event::time);
  // An authored length may cut curves short but never an event: a length of 1 with an event at 1.4
  // gives 1.4.
  length = std::max(json["length"].asFloat(length), events.empty() ? 0 : events.back().time);
}

Playhead::Stop Playhead::advance(const Clip& clip, bool loops, double& step) {
  // A loop of no length would end lap after lap without using any of the step, so it is walked
  // just once.
  const bool repeats = loops && clip.length > 0;
  if (_isComplete && !repeats) return {};
  const Clip::Event* event = _nextEvent < clip.events.size() ? &clip.events[_nextEvent] : nullptr;
  const double way = (event ? event->time : clip.length) - _time;
  // An event exactly at the end of the step is still reached. In a looping clip of 1 second with
  // an event at 0.4, a step of 0.9 from 0.3 stops at the event with 0.8 left, at the lap's end
  // with 0.2 left, and comes to rest at 0.2.
  if (way > step) {
    _time += std::exchange(step, 0);
    return {};
  }
  step -= way;
  _time += way;
  if (event) {
    ++_nextEvent;
    return {event};
  }
  _isComplete = true;
  if (repeats) _time = _nextEvent = 0;
  return {.isLapEnd = true};
}

void Playhead::seek(const Clip& clip, double time) {
  _time = std::clamp<double>(time, 0, clip.length);
  // Counts only the events before the time, so one exactly there is still to come.
  _nextEvent = std::ranges::count_if(clip.events, [&](const Clip::Event& event) { return event.time < _time; });
  _isComplete = false;
}

}  // namespace engine
