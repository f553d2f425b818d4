#pragma once

#include <QPainter>

#include "engine/world/Renderer.h"

namespace engine::qt {

/// Draws the world with a painter whose units are device pixels.
class PainterCanvas final : public Canvas {
 public:
  /// Art that is shown at `pixelScale` device pixels to one of its own is rasterised exactly, and only copied.
  PainterCanvas(QPainter& painter, qreal pixelScale);

  void draw(Sprite sprite, const Pen& pen, float fill) override;
  void write(const std::string& text, const TextStyle& style, const Pen& pen) override;

 private:
  qreal rasterScale(const Affine& transform, Vec2 size) const;
  void stamp(const QImage& image, const QRect& source, QTransform placement, const Pen& pen);

  QPainter& _painter;
  qreal _pixelScale;
};

}  // namespace engine::qt
