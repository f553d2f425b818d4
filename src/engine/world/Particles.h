#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Signal.h"
#include "engine/world/Renderer.h"

namespace engine {

/// A burst or a stream of sprites. Each particle's place follows from its number and the time alone, so an emitter
/// that nobody draws costs nothing and takes no random numbers from the game.
class Particles final : public Renderer {
 public:
  void configure(const Json& json);
  void draw(Canvas& canvas, const Pen& pen) const override;

  /// Starts afresh.
  void play();
  /// Emits no more; those in the air live on.
  void stop();
  /// Stops, and removes those in the air.
  void clear() { _isPlaying = false; }
  /// Whether it emits or has particles in the air.
  bool isPlaying() const { return _isPlaying; }

  /// The last particle is gone.
  Signal<> onStopped;

  void onEnabled() override;
  void onDisabled() override { clear(); }
  void onAnimate() override;

 private:
  /// Each particle draws its own value from between the two.
  using Range = Vec2;

  void drawParticle(Canvas& canvas, const Pen& pen, uint64_t number, float age) const;

  Sprite _sprite;
  int _count = 1;
  bool _loops = false;
  bool _playsWhenShown = true;
  bool _pointsAhead = false;
  float _delay = 0;
  /// The births of a burst are spread over this time.
  float _duration = 0;
  Range _life, _speed, _direction, _size, _turn, _spin;
  Vec2 _area;
  float _gravity = 0;
  float _drag = 0;
  // Over a life, from 0 to 1.
  Curve _grow, _fade;

  bool _isPlaying = false;
  double _time = 0;
  double _lastBirth = 0;
  uint64_t _seed = 0;
};

}  // namespace engine
