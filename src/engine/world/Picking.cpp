/*
 * Hit-tests world points against the boxes of colliders: the live ones that hold the point are
 * gathered from a tree, and the lowest world z wins.
 */
#include "engine/world/Picking.h"

#include "engine/world/Catalog.h"

namespace engine {

void Collider::configure(const Json& json) {
  const Vec2 size = vec2Of(json["size"], {1, 1});
  // Centre (0, 0) with size (2, 1) puts the corner at (-1, -0.5).
  const Vec2 corner = vec2Of(json["center"]) - size / 2;
  box = {corner.x, corner.y, size.x, size.y};
}

bool Collider::contains(Vec2 worldPoint) const {
  return box.contains(object().worldTransform().inverse().apply(worldPoint));
}

Collider* pick(Vec2 worldPoint, const Object& root) {
  const auto hit = filtered(root.getAllInChildren<Collider>(),
                            [&](Collider* collider) { return collider->isLive() && collider->contains(worldPoint); });
  const auto nearest = std::ranges::min_element(hit, {}, [](Collider* one) { return one->object().worldPosition().z; });
  return nearest == hit.end() ? nullptr : *nearest;
}

}  // namespace engine
