/*
 * Flies pooled projectiles from one point to another and puts them back when they land.
 * `GetProjectileFromPool` hands out a hidden copy, `init` places and shows it, and `MoveCoroutine`
 * moves it each frame on the battle's clock. At the end it runs the callback and returns the copy
 * to the pool under `res_key`.
 */
#include "game/combat/scene/ProjectileObject.h"

#include <numbers>

#include "base/Random.h"
#include "engine/world/ComponentType.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/PrefabPool.h"
#include "util/Log.h"

namespace {

const engine::ComponentType<ProjectileObject> type("ProjectileObject");
constexpr int MAKE_COUNT = 3;

PrefabPool<ProjectileObject> entryDict;

std::vector<engine::Curve> curvesOf(const Json& json) {
  return mapped(json.elements(), [](const Json& keys) { return engine::Curve(keys); });
}

}  // namespace

ProjectileObject* ProjectileObject::GetProjectileFromPool(const std::string& key) {
  auto* projectile = entryDict.take(key, engine::Object::root(), MAKE_COUNT);
  if (projectile) {
    // Needed for the way back: `MoveCoroutine` returns the copy under this key.
    projectile->res_key = key;
  } else {
    Log::w("ProjectileObject :: " + key + " is NULL");
  }
  return projectile;
}

void ProjectileObject::configure(const Json& json) {
  shot_transform = &engine::resolve(object(), "shot_obj");
  x_curve_list = curvesOf(json["x_curves"]);
  y_curve_list = curvesOf(json["y_curves"]);
  MAX_HOVER_HEIGHT = json["height"].asFloat(MAX_HOVER_HEIGHT);
  move_spd = json["speed"].asFloat(move_spd);
}

void ProjectileObject::init(engine::Vec3 start_pos, engine::Vec3 end_pos, Callback<> endCallback) {
  object().position = {start_pos.x, start_pos.y};
  shot_transform->rotation = 0;
  object().setActive(true);
  startRoutine(MoveCoroutine(start_pos, end_pos, std::move(endCallback)));
}

engine::Routine ProjectileObject::MoveCoroutine(engine::Vec3 start_pos, engine::Vec3 end_pos, Callback<> endCallback) {
  const engine::Curve& across = Random::shared().pick(x_curve_list);
  const engine::Curve& hover = Random::shared().pick(y_curve_list);
  // A distance of 6 at speed 3 takes 2 s. When start and end coincide, the loop is skipped and the
  // callback runs at once.
  const float duration = (end_pos - start_pos).length() / move_spd;
  for (float time = 0; time < duration;) {
    // Time advances before the move, so the last step is clamped to t = 1 and is shown for a frame
    // before landing.
    time += CombatMain::gameDeltaTime();
    const float t = engine::clamp01(time / duration);
    const engine::Vec3 place{
        engine::lerp(start_pos.x, end_pos.x, engine::clamp01(across.at(t).number())),
        engine::lerp(start_pos.y, end_pos.y, t) + engine::clamp01(hover.at(t).number()) * MAX_HOVER_HEIGHT};
    // `exchange` stores the new place and yields the old one, so `move` is this frame's step; a
    // step of (1, 1) turns the shot to 45 degrees.
    const engine::Vec3 move = place - std::exchange(object().position, place);
    shot_transform->rotation = std::atan2(move.y, move.x) * 180 / std::numbers::pi_v<float>;
    co_await engine::nextFrame();
  }
  // Runs before the return to the pool, so a callback that takes a new projectile cannot be given
  // this one.
  endCallback();
  entryDict.put(res_key, *this);
}
