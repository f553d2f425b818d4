/*
 * Advances the playing tweens once in each animation phase. A handle shares its state with a
 * static list, which keeps the state alive while it plays, even after the handle is dropped.
 * Playing puts a state on the list; pausing, finishing or losing the target only clears a flag,
 * and the sweep that ends the phase's work takes the state off.
 */
#include "engine/animation/Tween.h"

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/world/Renderer.h"

namespace engine {

struct Tween::State {
  Apply apply;
  double duration = 0;
  double delay = 0;
  double elapsed = 0;
  int loopCount = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  Callback<> finished;
  bool isRealTime = false;
  bool isPlaying = false;
  bool isFinished = false;
  bool isListed = false;

  static std::vector<std::shared_ptr<State>>& listed() {
    static std::vector<std::shared_ptr<State>> states;
    // Registered by the first call, which comes from the first tween to play.
    [[maybe_unused]] static const auto hook = Frame::on(Frame::Phase::Animate).add(advanceAll);
    return states;
  }

  static void advanceAll() {
    auto& states = listed();
    // By index: a setter may start tweens, which wait for the next frame.
    for (size_t i = 0, count = states.size(); i < count; ++i) {
      // Refers to the state itself, not to its place in the vector, which may move when a setter
      // starts a tween. Nothing is erased until the loop is over.
      State& state = *states[i];
      if (state.isPlaying && !guarded("a tween", [&] { state.advance(); })) state.isPlaying = false;
    }
    std::erase_if(states, [](const auto& state) { return !(state->isListed = state->isPlaying); });
  }

  void advance() {
    elapsed += isRealTime ? Clock::unscaledDelta() : Clock::delta();
    if (elapsed < delay) return;
    // Elapsed time includes the delay: with a delay of 1, a duration of 0.5 and 1.75 elapsed, laps
    // is 1.5, so lap 1 is shown at 0.5. With no duration all laps count as done, while an endless
    // tween stays at the start of lap 0.
    const double laps = duration > 0 ? (elapsed - delay) / duration : std::max(loopCount, 0);
    if (loopCount != Forever && laps >= loopCount) return finish();
    const auto lap = static_cast<int64_t>(laps);
    show(lap, static_cast<float>(laps - static_cast<double>(lap)));
  }

  bool show(int64_t lap, float progress) {
    // Laps count from 0, so the odd ones run back. Two PingPong laps end with lap 1 at progress 1,
    // which hands the curve 0.
    const bool isReturning = loop == Loop::PingPong && lap % 2 == 1;
    const bool hasTarget = apply(eased(ease, isReturning ? 1 - progress : progress));
    if (!hasTarget) isPlaying = false;
    return hasTarget;
  }

  void finish() {
    // Set before the calls below, so that a callback can restart the tween without having that
    // undone here.
    isPlaying = false;
    isFinished = true;
    if (show(loopCount - 1, 1)) finished();
  }
};

namespace {

// The first value is read when the tween is made, not when its delay is over.
template <class T>
Tween ofMember(Object& object, T Object::* member, T to, double duration) {
  return Tween::value(object.*member, to, duration, {&object, [&object, member](T now) { object.*member = now; }});
}

}  // namespace

Tween Tween::start(double duration, Apply apply) {
  Tween tween;
  tween._state = std::make_shared<State>(State{.apply = std::move(apply), .duration = duration});
  tween.play();
  return tween;
}

Tween Tween::progress(double duration, Callback<float> apply) { return value(0.f, 1.f, duration, std::move(apply)); }

Tween Tween::move(Object& object, Vec3 to, double duration) {
  return ofMember(object, &Object::position, to, duration);
}

Tween Tween::rotate(Object& object, float toDegrees, double duration) {
  return ofMember(object, &Object::rotation, toDegrees, duration);
}

Tween Tween::scale(Object& object, Vec2 to, double duration) { return ofMember(object, &Object::scale, to, duration); }

Tween Tween::fade(Tint& tint, float toAlpha, double duration) {
  return value(tint.color.a, toAlpha, duration, {&tint, [&tint](float alpha) { tint.color.a = alpha; }});
}

Tween& Tween::ease(Ease curve) {
  if (_state) _state->ease = curve;
  return *this;
}

Tween& Tween::delay(double seconds) {
  if (_state) _state->delay = seconds;
  return *this;
}

Tween& Tween::loops(int count, Loop kind) {
  if (_state) std::tie(_state->loopCount, _state->loop) = std::pair(count, kind);
  return *this;
}

Tween& Tween::realTime() {
  if (_state) _state->isRealTime = true;
  return *this;
}

Tween& Tween::onFinish(Callback<> finished) {
  if (_state) _state->finished = std::move(finished);
  return *this;
}

bool Tween::isPlaying() const { return _state && _state->isPlaying; }

void Tween::pause() {
  if (_state) _state->isPlaying = false;
}

void Tween::play() {
  if (!_state || _state->isFinished) return;
  _state->isPlaying = true;
  // A tween paused and played again before the sweep is still listed; a second place would advance
  // it twice a frame.
  if (!std::exchange(_state->isListed, true)) State::listed().push_back(_state);
}

void Tween::rewind() {
  const auto state = _state;  // the setter may reassign this handle
  if (!state) return;
  // The delay is part of this, so it runs again too.
  state->elapsed = 0;
  state->isPlaying = state->isFinished = false;
  state->show(0, 0);
}

void Tween::restart() {
  rewind();
  play();
}

void Tween::complete() {
  if (const auto state = _state; state && !state->isFinished && state->loopCount != Forever) state->finish();
}

}  // namespace engine
