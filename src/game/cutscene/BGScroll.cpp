/*
 * Moves a scroll offset by speed and frame time, and copies it to the linked renderer each frame,
 * even when looping is off and something else sets the offset.
 */
#include "game/cutscene/BGScroll.h"

#include "engine/core/Clock.h"
#include "engine/world/ComponentType.h"

void BGScroll::configure(const Json& json) {
  speed = json["speed"].asFloat(speed);
  loop = json["loop"].asBool(loop);
  left = json["left"].asBool(left);
  _renderer = engine::linked<engine::SpriteRenderer>(object(), json["renderer"].text(""));
}

// Speed is in tiles per second: 0.1 takes ten seconds for one tile at any frame rate.
void BGScroll::loopFunc() { scrollX += (left ? -speed : speed) * static_cast<float>(engine::Clock::delta()); }

void BGScroll::onUpdate() {
  if (loop) loopFunc();
  if (_renderer) _renderer->offset.x = scrollX;
}

namespace {

const auto type = engine::ComponentType<BGScroll>("BGScroll").operation("loopFunc", &BGScroll::loopFunc);

}  // namespace
