#pragma once

#include "base/Json.h"
#include "engine/core/Object.h"

namespace engine {

/// A box around its object that a point of the world can hit.
class Collider final : public Component {
 public:
  void configure(const Json& json);
  bool contains(Vec2 worldPoint) const;

  /// In the object's own space.
  Rect box{-0.5f, -0.5f, 1, 1};
};

/// The nearest live collider at or below `root` that holds the point, or null.
Collider* pick(Vec2 worldPoint, const Object& root = Object::root());

}  // namespace engine
