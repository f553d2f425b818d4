#pragma once

#include <string>

#include "engine/world/Renderer.h"

namespace engine {

class SpriteRenderer final : public Renderer {
 public:
  /// `json` may be just the sprite's key.
  void configure(const Json& json);
  void draw(Canvas& canvas, const Pen& pen) const override;

  /// Of one tile, in units, before the object's scale.
  Vec2 size() const { return sprite.size() / PixelsPerUnit; }

  Sprite sprite;
  /// How much of it shows, from the left.
  float fill = 1;
  /// Copies side by side, centred on the object.
  int columns = 1;
  int rows = 1;
  /// Shifts the copies, in tiles.
  Vec2 offset;
};

class TextRenderer final : public Renderer {
 public:
  void configure(const Json& json);
  void draw(Canvas& canvas, const Pen& pen) const override;

  std::string text;
  TextStyle style;
};

}  // namespace engine
