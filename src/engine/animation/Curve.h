#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/animation/Ease.h"
#include "engine/core/Geometry.h"

namespace engine {

/// What a curve holds at one time: a number, a flag, a pair or a colour. A number fills every lane.
struct Value {
  Value() = default;
  explicit Value(float number) : lanes{number, number, number, number} {}
  explicit Value(Vec2 pair) : lanes{pair.x, pair.y} {}
  explicit Value(Vec3 place) : Value(place.xy()) {}
  explicit Value(Color color) : lanes{color.r, color.g, color.b, color.a} {}

  float number() const { return lanes[0]; }
  bool isOn() const { return lanes[0] > 0.5f; }
  Vec2 pair() const { return {lanes[0], lanes[1]}; }
  Color color() const { return {lanes[0], lanes[1], lanes[2], lanes[3]}; }

  void into(float& target) const { target = number(); }
  void into(bool& target) const { target = isOn(); }
  void into(Vec2& target) const { target = pair(); }
  void into(Vec3& target) const { target = {lanes[0], lanes[1], target.z}; }
  void into(Color& target) const { target = color(); }

  std::array<float, 4> lanes{};
};

Value lerp(const Value& from, const Value& to, float t);

/// Keys over time, authored as `[time, value, time, value...]` or as one constant. The name of an `Ease` in place of a
/// time shapes the way to the keys after it (`InOutSine` until then). Flags and names jump.
class Curve {
 public:
  Curve() = default;
  explicit Curve(const Json& json);

  Value at(float time) const;
  /// For a curve of names.
  const std::string& nameAt(float time) const;
  float endTime() const { return _keys.back().time; }

 private:
  struct Key {
    float time = 0;
    Value value;
    std::string name;
    Ease ease = Ease::Step;
  };

  static Key keyOf(float time, const Json& value, Ease ease);
  /// The last key at or before `time`, or the first.
  size_t indexAt(float time) const;

  std::vector<Key> _keys{Key{}};
};

/// Splits "path.name" at its last dot. Without one, the path is empty.
std::pair<std::string, std::string> splitTarget(std::string_view text);

/// Curves and events over one stretch of time: `{"length": 1, "arm.turn": [...], "events": [0.4, "hit"]}`.
struct Clip {
  struct Channel {
    std::string target;
    std::string property;
    Curve curve;
  };
  struct Event {
    float time;
    std::string name;
  };

  Clip() = default;
  explicit Clip(const Json& json);

  std::vector<Channel> channels;
  std::vector<Event> events;
  /// The time of the last key or event unless authored.
  float length = 0;
};

/// Walks a clip's time and stops at whatever it passes, so that a step of any length misses nothing.
class Playhead {
 public:
  /// What `advance` stopped at: an event, the end of a lap, or neither when the step is used up.
  struct Stop {
    const Clip::Event* event = nullptr;
    bool isLapEnd = false;

    explicit operator bool() const { return event || isLapEnd; }
  };

  /// Moves on by at most `step`, and takes the way gone off `step`. Call it until it stops at nothing.
  Stop advance(const Clip& clip, bool loops, double& step);
  /// Goes to `time` of the first lap, passing nothing.
  void seek(const Clip& clip, double time);

  /// Within the running lap.
  float time() const { return static_cast<float>(_time); }
  /// Whether it has reached the end at least once.
  bool isComplete() const { return _isComplete; }

 private:
  double _time = 0;
  size_t _nextEvent = 0;
  bool _isComplete = false;
};

}  // namespace engine
