#pragma once

#include "engine/world/Renderers.h"

/// Slides a tiled sprite sideways.
class BGScroll final : public engine::Component {
 public:
  void configure(const Json& json);
  /// One frame's advance.
  void loopFunc();
  void onUpdate() override;

  /// In tiles.
  float scrollX = 0;
  float speed = 0.1f;
  /// Advances by itself.
  bool loop = false;
  bool left = false;

 private:
  Handle<engine::SpriteRenderer> _renderer;
};
