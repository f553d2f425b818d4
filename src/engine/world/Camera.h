#pragma once

#include <optional>
#include <vector>

#include "engine/system/Application.h"
#include "engine/world/Renderer.h"

namespace engine {

/// An orthographic view of some layers, centred on its object, drawn over the whole display under the layouts.
/// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are those of the layouts.
class Camera final : public Component {
 public:
  static constexpr float Aspect = Application::DesignSize.x / Application::DesignSize.y;
  /// The size at which a pixel of art is a pixel of the design.
  static constexpr float NaturalSize = Application::DesignSize.y / PixelsPerUnit / 2;

  /// Whether `drawAll` would draw anything.
  static bool isAnyLive();
  /// Every live camera's picture, the lowest `order` first. `display` maps design pixels onto the canvas.
  static void drawAll(Canvas& canvas, const Affine& display = {});

  void configure(const Json& json);

  /// Half the width and half the height of the view.
  Vec2 extents() const { return {size * Aspect, size}; }
  Vec3 viewportToWorld(Vec2 point) const;
  Vec3 screenToWorld(Vec2 point) const;
  Vec2 worldToScreen(Vec3 place) const { return screenTransform().apply(place.xy()); }

  /// Half the height of the view, in units.
  float size = NaturalSize;
  int order = 0;
  /// With none, it only serves for conversions.
  std::vector<int> layers;
  SortingLayer firstSortingLayer = SortingLayer::background;
  SortingLayer lastSortingLayer = SortingLayer::text;

  void onEnabled() override;
  void onDisabled() override;

 private:
  Affine screenTransform() const;
  bool sees(int layer, const Renderer& renderer) const;
};

class CameraDirector;

/// A shot that a director may take: the one enabled last among those of the highest priority.
class VirtualCamera final : public Component {
 public:
  void configure(const Json& json);

  /// Where it looks now: followed, confined, then shaken.
  Vec2 center() const;

  float size = Camera::NaturalSize;
  int priority = 0;
  /// When set, the shot looks there instead of at its own object.
  Handle<Object> follow;
  /// The view stays inside, or is centred on it when it does not fit.
  std::optional<Rect> confines;
  float shakeAmplitude = 0;
  float shakeFrequency = 1;

  void onEnabled() override;
  void onDisabled() override;

 private:
  Handle<CameraDirector> _director;
};

/// Moves the camera on its object to the leading shot, blending whenever another takes the lead.
class CameraDirector final : public Component {
 public:
  void configure(const Json& json);

  Camera& camera() const { return *_camera; }
  VirtualCamera* leadingShot() const;

  /// In seconds; read when a blend begins.
  float blendTime = 0;
  bool isRealTime = false;

  void onLateUpdate() override;

 private:
  friend class VirtualCamera;

  Handle<Camera> _camera;
  std::vector<VirtualCamera*> _liveShots;
  Handle<VirtualCamera> _shot;
  bool _hasFilmed = false;
  Vec2 _fromCenter;
  float _fromSize = 0;
  double _blendLength = 0;
  double _blendElapsed = 0;
};

}  // namespace engine
