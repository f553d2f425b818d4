#include "engine/qt/PainterCanvas.h"

#include <QCache>
#include <QPainterPath>

#include "engine/qt/Convert.h"
#include "engine/qt/Label.h"
#include "engine/qt/Raster.h"

namespace engine::qt {
namespace {

constexpr qreal LargestRaster = 2048;
/// Art of more pixels than this snaps to whole pixels, where it is copied instead of filtered.
constexpr int SnappingArea = 200 * 200;
constexpr qsizetype TextCacheBytes = 4 << 20;
/// Floating texts swell, so they are drawn a little larger than they start.
constexpr qreal TextOversampling = 1.3;
constexpr auto TextFamily = "Quicksand";

/// From the pen's space with y turned down, as images have it.
QTransform placementOf(const Pen& pen) {
  const auto& [a, b, c, d, tx, ty] = pen.transform;
  return {a, b, -c, -d, tx, ty};
}

/// Opaque, and in few enough steps that a changing tint does not flood the cache.
Color coarse(Color tint) {
  const auto step = [](float level) { return std::round(level * 24) / 24; };
  return {step(tint.r), step(tint.g), step(tint.b)};
}

QImage lettering(const std::string& text, const TextStyle& style, qreal scale) {
  // Keyed by the text, so every new number that floats up adds one: what they hold goes at each unloading.
  static QCache<QString, QImage> cache(TextCacheBytes);
  [[maybe_unused]] static const bool isDropping = (dropUnheldOnUnload(cache, isHeldElsewhere), true);
  const qreal size = style.size * PixelsPerUnit / 10 * scale;
  const auto key = toQt(
      fmt::format("{}{}{}{} {}", style.topColor.hex(), style.bottomColor.hex(), style.outlineColor.hex(), size, text));
  if (const QImage* cached = cache.object(key)) return *cached;

  QPainterPath glyphs;
  glyphs.setFillRule(Qt::WindingFill);
  glyphs.addText(0, 0, fontOf(TextFamily, size), toQt(text));
  const QRectF bounds = glyphs.boundingRect();
  const qreal margin = size / 8 + 2;
  QImage image = blankImage((bounds.size() + QSizeF(2 * margin, 2 * margin)).toSize());
  QImage standIn = paintingStandIn(image);
  QPainter painter(&standIn);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(QPointF(margin, margin) - bounds.topLeft());
  painter.strokePath(glyphs, QPen(toQt(style.outlineColor), size / 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient face(bounds.topLeft(), bounds.bottomLeft());
  face.setStops({{0, toQt(style.topColor)}, {1, toQt(style.bottomColor)}});
  painter.fillPath(glyphs, face);
  painter.end();
  cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, qreal pixelScale) : _painter(painter), _pixelScale(pixelScale) {
  _painter.setRenderHint(QPainter::Antialiasing, false);  // sprites have soft edges of their own
  _painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

/// In steps of half an octave, so that something that grows is not rasterised anew in every frame.
qreal PainterCanvas::rasterScale(const Affine& transform, Vec2 size) const {
  const qreal shown = std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
  const qreal steps = std::max(std::ceil(2 * std::log2(shown / _pixelScale) - 0.3), -4.0);
  return std::min(_pixelScale * std::exp2(steps / 2), std::max(_pixelScale, LargestRaster / std::max(size.x, size.y)));
}

void PainterCanvas::draw(Sprite sprite, const Pen& pen, float fill) {
  if (!sprite || pen.tint.a <= 0 || fill <= 0) return;
  const Vec2 size = sprite.size();
  const Vec2 pivot = pivotOf(sprite);
  QTransform placement = placementOf(pen).translate(-pivot.x, -pivot.y);
  const QRectF covered = placement.mapRect(QRectF(0, 0, size.x, size.y));
  if (!covered.intersects(_painter.viewport())) return;

  const QSize pixels = (QSizeF(size.x, size.y) * rasterScale(pen.transform, size)).toSize().expandedTo({1, 1});
  placement.scale(size.x / pixels.width(), size.y / pixels.height());
  const bool isUpright = placement.type() <= QTransform::TxScale && placement.m11() > 0 && placement.m22() > 0;
  const QSizeF misfit = covered.size() - pixels;
  if (isUpright && pixels.width() * pixels.height() > SnappingArea && std::hypot(misfit.width(), misfit.height()) < 1) {
    placement = QTransform::fromTranslate(std::floor(covered.x()), std::floor(covered.y()));
  }
  const QRect source(0, 0, std::max(1, qRound(pixels.width() * clamp01(fill))), pixels.height());
  stamp(rasterise(sprite, pixels, coarse(pen.tint)), source, placement, pen);
}

void PainterCanvas::write(const std::string& text, const TextStyle& style, const Pen& pen) {
  const qreal scale = _pixelScale * TextOversampling;
  const TextStyle tinted{style.size, style.topColor * coarse(pen.tint), style.bottomColor * coarse(pen.tint),
                         style.outlineColor};
  const QImage image = lettering(text, tinted, scale);
  stamp(image, image.rect(),
        placementOf(pen).scale(1 / scale, 1 / scale).translate(-image.width() / 2.0, -image.height() / 2.0), pen);
}

void PainterCanvas::stamp(const QImage& image, const QRect& source, QTransform placement, const Pen& pen) {
  const auto lay = [&](QPainter::CompositionMode mode, qreal opacity) {
    _painter.setCompositionMode(mode);
    _painter.setOpacity(opacity);
    _painter.drawImage(QPointF(), image, source);
  };
  _painter.setTransform(placement);
  lay(pen.glows ? QPainter::CompositionMode_Plus : QPainter::CompositionMode_SourceOver, pen.tint.a);
  if (pen.flash > 0) lay(QPainter::CompositionMode_Plus, pen.flash * pen.tint.a);
}

}  // namespace engine::qt
