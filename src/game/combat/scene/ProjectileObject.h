#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/animation/Curve.h"
#include "engine/core/Object.h"

/// A pooled shot or dropped item that flies an arc on the battle's clock. Its child "shot_obj" points the way.
class ProjectileObject final : public engine::Component {
 public:
  /// Null, with a message, when there is no such prefab.
  static ProjectileObject* GetProjectileFromPool(const std::string& key);
  /// An item that falls from a beaten unit. Nothing in the game calls it.
  static ProjectileObject* GetDropObjectFromPool() { return GetProjectileFromPool("Combat/DropItemObject"); }

  void configure(const Json& json);

  /// Flies along curves picked at random from its own, calls back, and returns to its pool.
  void init(engine::Vec3 start_pos, engine::Vec3 end_pos, Callback<> endCallback);

 private:
  engine::Routine MoveCoroutine(engine::Vec3 start_pos, engine::Vec3 end_pos, Callback<> endCallback);

  std::string res_key;
  engine::Object* shot_transform = nullptr;
  // Over the flight, from 0 to 1: the share of the way across, and of `MAX_HOVER_HEIGHT`.
  std::vector<engine::Curve> x_curve_list;
  std::vector<engine::Curve> y_curve_list;
  float MAX_HOVER_HEIGHT = 1;
  float move_spd = 3;
};
