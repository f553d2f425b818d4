#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/world/Renderers.h"
#include "game/combat/scene/CombatBgObject.h"

/// Slides the tiled sprite "ground_obj" along y, repeating every tile.
class CombatMapGroundScroller final : public engine::Component {
 public:
  void configure(const Json& json);
  void UpdateScroll(float spd);

 private:
  engine::Object* m_groundObj = nullptr;
  float m_endY = 0;
  float y_offset = 0;
};

/// Drifts towards the viewer, fading in as it passes the depth 0.
class CombatMapFloatingObject final : public engine::Component {
 public:
  void configure(const Json& json);
  void Init(CombatBgObject::BgType type, float startZ, float endZ, bool autoLoop);
  void SetStartView(bool flag);
  void UpdatePos(float flowSpd);

 private:
  /// At 90 degrees it lies flat, and is seen edge on.
  void SetTilt(float degrees);

  engine::Tint* m_tint = nullptr;
  float m_uprightScale = 1;
  float m_startZ = 0;
  float m_endZ = 0;
  float m_moveSpdRatio = 1;
  bool isAutoLoop = true;
  bool isRotatable = false;
  engine::Tween m_raise;
};

/// The land or the sky of a background.
class CombatFlowLayer final : public engine::Component {
 public:
  /// The depth at which drifting objects leave.
  static constexpr float endY = -15;

  void configure(const Json& json);
  void Init(CombatBgObject::BgType bgType);
  void SetStartView(bool flag);
  void UpdateLayer(float curFlowSpd);

 private:
  /// Its sign is the ground's direction; drifting objects always come forward.
  float scrollRatio = 1;
  CombatMapGroundScroller* m_scrollLayer = nullptr;
  std::vector<CombatMapFloatingObject*> staticObjectList;
};

/// Shifts the tiles of the sprite on its object, when asked to: the background does not drive it.
class SpriteScroller final : public engine::Component {
 public:
  void configure(const Json& json);
  void UpdateScroll(float flowSpd);

 private:
  engine::SpriteRenderer* renderer = nullptr;
  /// In tiles a second, at the flow speed 1 and the ratio 1.
  engine::Vec2 scroll_spd;
  float scroll_ratio = 1;
  bool is_no_move = false;
};
