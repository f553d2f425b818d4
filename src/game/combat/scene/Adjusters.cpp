// Components that only prefabs name: each places its object by something else.
#include <limits>

#include "engine/world/Camera.h"
#include "engine/world/Catalog.h"
#include "engine/world/ComponentType.h"

namespace {

using engine::Vec2;

/// Sets its object's depth once, by the first `[highest height / width, z]` that fits the screen.
class CameraScaler final : public engine::Component {
 public:
  void configure(const Json& ranges) {
    const Json fitting = firstWhere(
        ranges.elements(), [](const Json& range) { return 1 / engine::Camera::Aspect < range.at(0).asFloat(); });
    if (fitting) object().position.z = fitting.at(1).asFloat();
  }
};

/// Follows a share of another object's movement, and of a camera's zoom.
class RelativeAdjuster final : public engine::Component {
 public:
  void configure(const Json& json) {
    constexpr float unbounded = std::numeric_limits<float>::max();
    target_object = engine::linkedObject(object(), json["target"]);
    pos_adjust_ratio = json["ratio"].asFloat(1);
    org_pos_based = json["from_start"].asBool(false);
    x = {json["fixed_x"].asBool(false), engine::vec2Of(json["x_range"], {-unbounded, unbounded})};
    y = {json["fixed_y"].asBool(false), engine::vec2Of(json["y_range"], {-unbounded, unbounded})};
    cam_object = engine::linked<engine::Camera>(object(), json["camera"]);
    org_cam_size = json["camera_size"].asFloat(engine::Camera::NaturalSize);
    scale_adjust_ratio = json["scale_ratio"].asFloat(1);
  }

  void onStart() override {
    org_pos = object().worldPosition().xy();
    org_scale = object().scale;
    if (target_object) target_org_pos = target_object->worldPosition().xy();
  }

  void onLateUpdate() override {
    if (target_object) object().setWorldPosition({adjusted(x, &Vec2::x), adjusted(y, &Vec2::y)});
    if (cam_object) object().scale = org_scale * (cam_object->size / org_cam_size * scale_adjust_ratio);
  }

 private:
  struct Axis {
    bool isFixed = false;
    /// The least and the most; the least wins when they cross.
    Vec2 range;
  };

  float adjusted(Axis axis, float Vec2::* along) const {
    const float target = target_object->worldPosition().xy().*along;
    const float place = org_pos_based
                            ? org_pos.*along + (axis.isFixed ? 0 : (target - target_org_pos.*along) * pos_adjust_ratio)
                            : target * (axis.isFixed ? 1 : pos_adjust_ratio);
    return std::max(axis.range.x, std::min(place, axis.range.y));
  }

  Handle<engine::Object> target_object;
  float pos_adjust_ratio = 1;
  bool org_pos_based = false;
  Axis x, y;
  Vec2 target_org_pos, org_pos, org_scale;
  Handle<engine::Camera> cam_object;
  float org_cam_size = 1;
  float scale_adjust_ratio = 1;
};

const engine::ComponentType<CameraScaler> scalerType("CameraScaler");
const engine::ComponentType<RelativeAdjuster> adjusterType("RelativeAdjuster");

}  // namespace
