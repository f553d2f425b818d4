/*
 * Moves a background layer past the viewer. UpdateLayer hands the flow speed, scaled by the
 * layer's ratio, to an optional tiled ground and to the drifting objects, which fade in, leave at
 * the end depth and start over. Init must give those objects their depths before the first update.
 * SpriteScroller works apart from this and shifts a sprite's texture offset instead.
 */
#include "game/combat/scene/CombatFlowLayer.h"

#include "engine/core/Clock.h"
#include "engine/world/Catalog.h"
#include "engine/world/ComponentType.h"

namespace {

const engine::ComponentType<CombatMapGroundScroller> groundType("CombatMapGroundScroller");
const engine::ComponentType<CombatMapFloatingObject> floatingType("CombatMapFloatingObject");
const engine::ComponentType<CombatFlowLayer> layerType("CombatFlowLayer");
const engine::ComponentType<SpriteScroller> scrollerType("SpriteScroller");

constexpr float FlatTilt = 90;
constexpr float RaiseTime = 2;

// The distance for this frame, so movement does not depend on the frame rate.
float stepAt(float speed) { return static_cast<float>(engine::Clock::delta()) * speed; }

}  // namespace

void CombatMapGroundScroller::configure(const Json&) {
  const auto& ground = *engine::linked<engine::SpriteRenderer>(object(), "ground_obj");
  m_groundObj = &ground.object();
  // The height of one tile as drawn: a size of 10 at scale 0.5 repeats every 5.
  m_endY = ground.size().y * m_groundObj->scale.y;
}

void CombatMapGroundScroller::UpdateScroll(float spd) {
  // With a tile of 5, 4.9 + 0.2 wraps to 0.1. A negative speed runs from 0 down to -5 instead, as
  // fmod keeps the sign. A height of 0 is kept out because fmod would give NaN.
  if (m_endY > 0) m_groundObj->position.y = y_offset = std::fmod(y_offset + stepAt(spd), m_endY);
}

void CombatMapFloatingObject::configure(const Json& json) {
  m_tint = &object().add<engine::Tint>();
  // Kept because SetTilt overwrites the scale and needs the full height to work from.
  m_uprightScale = object().scale.y;
  m_moveSpdRatio = json["speed"].asFloat(1);
  isRotatable = json["rises"].asBool(false);
}

void CombatMapFloatingObject::Init(CombatBgObject::BgType type, float startZ, float endZ, bool autoLoop) {
  const float light = type == CombatBgObject::BgType::Night ? 0.5f : 1;
  m_tint->color = {light, light, light};
  m_startZ = startZ;
  m_endZ = endZ;
  isAutoLoop = autoLoop;
}

void CombatMapFloatingObject::SetStartView(bool flag) {
  if (!isRotatable) return;
  // A raise still running would go on changing the tilt set below.
  m_raise.pause();
  SetTilt(FlatTilt);
  if (flag) return;
  m_raise = engine::Tween::value(FlatTilt, 0.f, RaiseTime, {this, &CombatMapFloatingObject::SetTilt})
                .ease(engine::Ease::Linear);
}

void CombatMapFloatingObject::SetTilt(float degrees) {
  // The matrix entry is the cosine of the angle: full height at 0 degrees, half at 60, none at 90.
  object().scale.y = m_uprightScale * engine::Affine::from({}, degrees, {1, 1}).a;
}

void CombatMapFloatingObject::UpdatePos(float flowSpd) {
  float& z = object().position.z;
  // The depth falls with time, so the end lies below the start. Without looping the object is
  // hidden here for good, until something else shows it.
  if (z <= m_endZ) {
    if (!isAutoLoop) return object().setActive(false);
    z = m_startZ;
  }
  z -= stepAt(flowSpd * m_moveSpdRatio);
  const float fadeRange = std::abs(m_endZ) / 10;
  // With an end of -15 the fade spans 1.5: unseen at 0 or above, half visible at -0.75, full from
  // -1.5 on. The end must not be 0, as it sets the divisor.
  m_tint->color.a = engine::clamp01(-z / fadeRange);
}

void CombatFlowLayer::configure(const Json& json) {
  scrollRatio = json["ratio"].asFloat(1);
  m_scrollLayer = object().getInChildren<CombatMapGroundScroller>();
  staticObjectList = object().getAllInChildren<CombatMapFloatingObject>();
}

// Each object comes back at the depth of its own height: one placed high re-enters unseen and fades in past 0.
void CombatFlowLayer::Init(CombatBgObject::BgType bgType) {
  for (auto* drifting : staticObjectList) drifting->Init(bgType, drifting->object().worldPosition().y, endY, true);
}

void CombatFlowLayer::SetStartView(bool flag) {
  for (auto* drifting : staticObjectList) drifting->SetStartView(flag);
}

void CombatFlowLayer::UpdateLayer(float curFlowSpd) {
  if (m_scrollLayer) m_scrollLayer->UpdateScroll(scrollRatio * curFlowSpd);
  // At a ratio of -0.5 and a flow of 4 the ground moves by -2 a second, the objects by 2.
  for (auto* drifting : staticObjectList) drifting->UpdatePos(std::abs(scrollRatio) * curFlowSpd);
}

void SpriteScroller::configure(const Json& json) {
  renderer = engine::linked<engine::SpriteRenderer>(object(), "");
  scroll_spd = engine::vec2Of(json["speed"]);
  scroll_ratio = json["ratio"].asFloat(1);
  is_no_move = json["still"].asBool(false);
}

void SpriteScroller::UpdateScroll(float flowSpd) {
  if (is_no_move) return;
  // Offsets count in tiles, so whole ones can be dropped unseen: 0.95 + 0.1 becomes 0.05.
  const engine::Vec2 moved = renderer->offset + scroll_spd * stepAt(flowSpd * scroll_ratio);
  renderer->offset = {std::fmod(moved.x, 1.f), std::fmod(moved.y, 1.f)};
}
