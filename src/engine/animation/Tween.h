#pragma once

#include <memory>
#include <type_traits>

#include "base/Callback.h"
#include "engine/animation/Ease.h"
#include "engine/core/Geometry.h"

namespace engine {

class Object;
class Tint;

/// Moves a value over time through a setter. It starts with the next animation phase, goes on when the handle is
/// dropped, and stops by itself when the setter's owner is gone. Copies refer to the same tween; on an empty handle
/// every call does nothing.
///
///     _fade = Tween::value(0.f, 1.f, 0.3, {this, &Cover::setAlpha}).realTime().onFinish({this, &Cover::done});
class Tween {
 public:
  enum class Loop { Restart, PingPong };
  static constexpr int Forever = -1;

  Tween() = default;

  /// Hands `apply` the eased progress, from 0 to 1.
  static Tween progress(double duration, Callback<float> apply);

  /// For whatever `lerp` takes: float, `Vec2`, `Vec3`, `Color`.
  template <class T>
  static Tween value(T from, T to, double duration, std::type_identity_t<Callback<T>> set) {
    return start(duration, [=](float t) {
      set(lerp(from, to, t));
      return bool(set);
    });
  }

  // From where the object is now, relative to its parent.
  static Tween move(Object& object, Vec3 to, double duration);
  static Tween rotate(Object& object, float toDegrees, double duration);
  static Tween scale(Object& object, Vec2 to, double duration);
  /// The alpha of everything that a tint covers.
  static Tween fade(Tint& tint, float toAlpha, double duration);

  /// `OutQuad` unless set.
  Tween& ease(Ease curve);
  Tween& delay(double seconds);
  /// Each way of a `PingPong` counts as one.
  Tween& loops(int count, Loop kind = Loop::Restart);
  /// Ignores the time scale.
  Tween& realTime();
  Tween& onFinish(Callback<> finished);

  bool isPlaying() const;
  void pause();
  /// Goes on from where it was paused.
  void play();
  /// Back to the first value, paused.
  void rewind();
  void restart();
  /// Jumps to the last value and reports the finish. Nothing for a finished or an endless tween.
  void complete();

 private:
  struct State;
  /// Answers whether its target still exists.
  using Apply = std::function<bool(float)>;

  static Tween start(double duration, Apply apply);

  std::shared_ptr<State> _state;
};

}  // namespace engine
