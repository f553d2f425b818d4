/*
 * Plays an emitter without storing any particle. Playing sets a seed, a clock and the time of the
 * last birth; each animation step only moves the clock and notices the end. Drawing works out from
 * the clock which particles are alive, and replays each one's random values from the seed and its
 * number.
 */
#include "engine/world/Particles.h"

#include <limits>

#include "base/Random.h"
#include "engine/core/Clock.h"
#include "engine/world/Catalog.h"

namespace engine {

void Particles::configure(const Json& json) {
  sortingLayer = SortingLayer::effect;
  Renderer::configure(json);
  _sprite = artOf(json["art"].text());
  _count = json["count"].asInt(1);
  _loops = json["loop"].asBool(false);
  _playsWhenShown = json["autoplay"].asBool(true);
  _pointsAhead = json["point_ahead"].asBool(false);
  _delay = json["delay"].asFloat(0);
  _duration = json["duration"].asFloat(0);
  _life = vec2Of(json["life"], {0.5f, 0.5f});
  _speed = vec2Of(json["speed"]);
  _direction = vec2Of(json["direction"], {0, 360});
  _size = vec2Of(json["size"], {1, 1});
  _turn = vec2Of(json["turn"]);
  _spin = vec2Of(json["spin"]);
  _area = vec2Of(json["area"]);
  _gravity = json["gravity"].asFloat(0);
  _drag = json["drag"].asFloat(0);
  _grow = Curve(json["grow"] ? json["grow"] : Json(1));
  _fade = Curve(json["fade"] ? json["fade"] : Json::array({0.5, 1, 1, 0}));
  // Progress divides by the life, and a stream's period is the longer one.
  if (_life.x <= 0 || _life.y < _life.x) throw Error("Particles need a life above 0, the shorter first");
}

void Particles::play() {
  static Random seeds;
  _seed = seeds.next();
  _isPlaying = true;
  // The delay is time below 0, when no place has had its first birth yet.
  _time = -_delay;
  _lastBirth = _loops ? std::numeric_limits<double>::infinity() : _duration;
  resumeHook(FrameHook::Animate);
}

// Taking the earlier time means a second stop cannot prolong the first. Stopped at 2 with a
// longest life of 0.5, it ends at 2.5.
void Particles::stop() { _lastBirth = std::min(_lastBirth, _time); }

void Particles::onEnabled() {
  if (_playsWhenShown) play();
}

void Particles::onAnimate() {
  // Most of a battle's particles are idle, in effects that wait to be shown again.
  if (!_isPlaying) return pauseHook(FrameHook::Animate);
  _time += Clock::delta();
  if (_time < _lastBirth + _life.y) return;
  // Cleared before the signal, so that a listener may call `play` again.
  _isPlaying = false;
  onStopped();
}

void Particles::draw(Canvas& canvas, const Pen& pen) const {
  if (!_isPlaying) return;
  // In a stream, each of the `_count` places is taken anew once the longest life has passed.
  const double period = _loops ? _life.y : _duration;
  for (int place = 0; place < _count; ++place) {
    const double firstBirth = period * place / _count;
    // First births rise with the place, so the rest are unborn too.
    if (_time < firstBirth) break;
    // With 4 places and a period of 2, place 1 is first born at 0.5. At 4.7 it is in round 2, born
    // at 4.5, aged 0.2 and numbered 9. A burst may have period 0, so it must not divide here.
    const auto round = _loops ? static_cast<uint64_t>((_time - firstBirth) / period) : 0;
    const double birth = firstBirth + static_cast<double>(round) * period;
    if (birth <= _lastBirth) drawParticle(canvas, pen, round * _count + place, static_cast<float>(_time - birth));
  }
}

void Particles::drawParticle(Canvas& canvas, const Pen& pen, uint64_t number, float age) const {
  // The same number gives the same values in every frame, as long as the calls of `within` keep
  // their order.
  Random chance(Random(_seed + number).next());
  const auto within = [&](Range range) { return chance.range(range.x, range.y); };
  const float progress = age / within(_life);
  if (progress >= 1) return;

  const Vec2 start{within({-0.5f, 0.5f}) * _area.x, within({-0.5f, 0.5f}) * _area.y};
  const float direction = within(_direction);
  const Vec2 velocity = Affine::from({}, direction, {1, 1}).apply({within(_speed), 0});
  // Distance under a speed that decays exponentially: with drag 2 it nears 0.5 times the starting
  // speed and never passes it.
  const float travel = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
  const Vec2 place = start + velocity * travel - Vec2{0, _gravity * age * age / 2};
  const float restingTurn = within(_turn) + (_pointsAhead ? direction : 0);
  const float turn = restingTurn + within(_spin) * age;
  const Vec2 scale = _grow.at(progress).pair() * within(_size);
  canvas.draw(_sprite,
              pen.inside(Affine::from(place * PixelsPerUnit, turn, scale), {.a = _fade.at(progress).number()}));
}

}  // namespace engine
