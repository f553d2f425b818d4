#include "engine/qt/PainterCanvas.h"

#include <QCache>
#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>
#include <atomic>

#include "engine/qt/Convert.h"
#include "engine/qt/Label.h"
#include "engine/qt/Painted.h"
#include "engine/qt/Raster.h"
#include "engine/qt/Stage.h"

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

/// Where each glyph of a line stands from the start of its baseline, as `QPainterPath::addText` puts them.
QList<QGlyphRun> glyphsOf(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  QList<QGlyphRun> runs = layout.glyphRuns();
  for (QGlyphRun& run : runs) {
    QList<QPointF> places = run.positions();
    for (QPointF& place : places) place.ry() -= line.ascent();
    run.setPositions(places);
  }
  return runs;
}

/// The pixel size of a style's letters at `scale` pixels to one of the pen's.
qreal letterSize(const TextStyle& style, qreal scale) { return style.size * PixelsPerUnit / 10 * scale; }

/// Half the width of a letter's outline, which lies across the edge of its face.
qreal outlineReach(qreal size) { return size / 9; }

QImage lettering(const std::string& text, const TextStyle& style, qreal scale) {
  // Keyed by the text, so every new number that floats up adds one: what they hold goes at each unloading.
  static QCache<QString, QImage> cache(TextCacheBytes);
  [[maybe_unused]] static const bool isDropping = (dropUnheldOnUnload(cache, isHeldElsewhere), true);
  const qreal size = letterSize(style, scale);
  const auto key = toQt(
      fmt::format("{}{}{}{} {}", style.topColor.hex(), style.bottomColor.hex(), style.outlineColor.hex(), size, text));
  if (const QImage* cached = cache.object(key)) return *cached;

  const QFont font = fontOf(TextFamily, size);
  QPainterPath glyphs;
  glyphs.setFillRule(Qt::WindingFill);
  glyphs.addText(0, 0, font, toQt(text));
  const QRectF bounds = glyphs.boundingRect();
  const qreal margin = size / 8 + 2;
  QImage image = blankImage((bounds.size() + QSizeF(2 * margin, 2 * margin)).toSize());
  // On a row of pixels, so that the glyphs' outlines, each stroked once for every text that has it, are laid where a
  // stroke of the whole line would be, to a quarter of a pixel across.
  const QPointF baseline(margin - bounds.left(), std::round(margin - bounds.top()));
  QImage standIn = paintingStandIn(image);
  QPainter painter(&standIn);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPen outline(toQt(style.outlineColor), 2 * outlineReach(size), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  for (const QGlyphRun& run : glyphsOf(toQt(text), font)) {
    const auto indexes = run.glyphIndexes();
    const auto places = run.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      const Outline stroke = outlineAt(run.rawFont(), indexes[i], outline, 1, baseline + places[i]);
      painter.drawImage(stroke.at, stroke.image);
    }
  }
  painter.translate(baseline);
  QLinearGradient face(bounds.topLeft(), bounds.bottomLeft());
  face.setStops({{0, toQt(style.topColor)}, {1, toQt(style.bottomColor)}});
  painter.fillPath(glyphs, face);
  painter.end();
  cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

/// The picture that `painter` paints on, if it may be written to directly where the painter would fill it: one of
/// opaque or premultiplied pixels that nothing clips, seen through no transform.
QImage* writableImageOf(QPainter& painter) {
  QPaintDevice* device = painter.device();
  if (!device || device->devType() != QInternal::Image || painter.hasClipping() ||
      !painter.combinedTransform().isIdentity())
    return nullptr;
  auto* image = static_cast<QImage*>(device);
  const bool isOfWords =
      image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
  return isOfWords && image->isDetached() ? image : nullptr;
}

/// From the sprite's own pixels to the canvas's.
QTransform placementOf(const Sprite& sprite, const Pen& pen) {
  const Vec2 pivot = pivotOf(sprite);
  return placementOf(pen).translate(-pivot.x, -pivot.y);
}

QRectF coveredBy(const Sprite& sprite, const QTransform& placement) {
  return placement.mapRect(QRectF(0, 0, sprite.size().x, sprite.size().y));
}

bool isSeen(const Sprite& sprite, const Pen& pen, float fill) { return sprite && pen.tint.a > 0 && fill > 0; }

// The world paints on one thread at a time, but not always on the same one.
std::atomic<int64_t> worldPixels = 0;
std::atomic<int64_t> worldNanoseconds = 0;

}  // namespace

}  // namespace engine::qt

namespace engine {

Vec2 inkOf(const std::string& text, const TextStyle& style) {
  if (text.empty()) return {};
  // The fonts come with the application, which a battle played before anything is drawn has not needed yet.
  qt::ensureApplication();
  // A battle measures each of its numbers, and many of them again and again.
  static QCache<QString, QSizeF> measured(1024);
  const qreal size = qt::letterSize(style, 1);
  const QString key = qt::toQt(fmt::format("{} {}", size, text));
  if (const QSizeF* known = measured.object(key))
    return {static_cast<float>(known->width()), static_cast<float>(known->height())};
  QPainterPath glyphs;
  glyphs.addText(0, 0, qt::fontOf(qt::TextFamily, size), qt::toQt(text));
  const QSizeF inked = glyphs.boundingRect().size() + 2 * QSizeF(qt::outlineReach(size), qt::outlineReach(size));
  measured.insert(key, new QSizeF(inked));
  return {static_cast<float>(inked.width()), static_cast<float>(inked.height())};
}

}  // namespace engine

namespace engine::qt {

WorldCost worldCost() { return {double(worldNanoseconds) * 1e-9, worldPixels}; }

void noteWorldCost(double seconds) { worldNanoseconds += std::llround(seconds * 1e9); }

void PainterCanvas::noteLaid(const QRect& area, int times) const {
  if (!_isWorlds) return;
  const QRect laid = area & _painter.viewport();
  if (!laid.isEmpty()) worldPixels += qint64(laid.width()) * laid.height() * times;
}

PainterCanvas::PainterCanvas(QPainter& painter, qreal pixelScale, std::optional<QColor> ground)
    : _painter(painter), _pixelScale(pixelScale), _ground(ground) {
  _painter.setRenderHint(QPainter::Antialiasing, false);  // sprites have soft edges of their own
  _painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

PainterCanvas::~PainterCanvas() { layGround({}, {}, {}, {}); }

/// In steps of half an octave, so that something that grows is not rasterised anew in every frame.
qreal PainterCanvas::rasterScale(const Affine& transform, Vec2 size) const {
  const qreal shown = std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
  const qreal steps = std::max(std::ceil(2 * std::log2(shown / _pixelScale) - 0.3), -4.0);
  return std::min(_pixelScale * std::exp2(steps / 2), std::max(_pixelScale, LargestRaster / std::max(size.x, size.y)));
}

void Reach::draw(const Sprite& sprite, const Pen& pen, float fill) {
  if (isSeen(sprite, pen, fill)) _area |= coveredBy(sprite, placementOf(sprite, pen));
}

std::optional<QRect> Reach::area() const {
  // A pixel more on each side, for art that is snapped to whole pixels.
  if (_isBounded) return _area.isEmpty() ? QRect() : _area.toAlignedRect().adjusted(-1, -1, 1, 1);
  return std::nullopt;
}

void PainterCanvas::draw(const Sprite& sprite, const Pen& pen, float fill) {
  if (!isSeen(sprite, pen, fill)) return;
  const Vec2 size = sprite.size();
  QTransform placement = placementOf(sprite, pen);
  const QRectF covered = coveredBy(sprite, placement);
  if (!covered.intersects(_painter.viewport())) return;

  const QSize pixels = (QSizeF(size.x, size.y) * rasterScale(pen.transform, size)).toSize().expandedTo({1, 1});
  placement.scale(size.x / pixels.width(), size.y / pixels.height());
  const bool isUpright = placement.type() <= QTransform::TxScale && placement.m11() > 0 && placement.m22() > 0;
  const QSizeF misfit = covered.size() - pixels;
  if (isUpright && pixels.width() * pixels.height() > SnappingArea && std::hypot(misfit.width(), misfit.height()) < 1) {
    placement = QTransform::fromTranslate(std::floor(covered.x()), std::floor(covered.y()));
  }
  const QRect source(0, 0, std::max(1, qRound(pixels.width() * clamp01(fill))), pixels.height());
  const Color tint = coarse(pen.tint);
  const bool isCached = isRasterised(sprite, pixels, tint);
  if (!isCached && _rasterisingTime >= _rasterisingLeft) {
    _isWhole = false;
    return;
  }
  const RasterisingMeter meter;
  QImage image = rasteriseColumned(sprite, pixels, tint, _isWorlds);
  if (!isCached) _rasterisingTime += meter.cost(qint64(pixels.width()) * pixels.height());
  // Faded or glowing, a picture widened as it is laid is blended a little otherwise than the whole one: so it is laid
  // whole then, as seldom happens to those kept as a column.
  const bool isBlended = pen.tint.a < 1 || pen.glows || pen.flash > 0;
  if (image.width() < pixels.width() && isBlended) image = widened(image, pixels.width());
  stamp(image, source, placement, pen, image.width() < pixels.width());
}

void PainterCanvas::write(const std::string& text, const TextStyle& style, const Pen& pen) {
  const qreal scale = _pixelScale * TextOversampling;
  const TextStyle tinted{style.size, style.topColor * coarse(pen.tint), style.bottomColor * coarse(pen.tint),
                         style.outlineColor};
  const QImage image = lettering(text, tinted, scale);
  stamp(image, image.rect(),
        placementOf(pen).scale(1 / scale, 1 / scale).translate(-image.width() / 2.0, -image.height() / 2.0), pen);
}

void PainterCanvas::layGround(const QImage& image, const QRect& source, const QTransform& placement, const Pen& pen) {
  if (!_ground) return;
  // A painter puts an image that is only moved on whole pixels, the nearest ones.
  const bool isOpaque = !image.isNull() && !image.hasAlphaChannel() && pen.tint.a >= 1 && !pen.glows && pen.flash <= 0;
  const QRect laid = source.translated(qRound(placement.dx()), qRound(placement.dy()));
  if (!isOpaque || placement.type() > QTransform::TxTranslate || !laid.contains(_painter.viewport())) {
    _painter.setTransform({});
    _painter.setCompositionMode(QPainter::CompositionMode_Source);
    _painter.setOpacity(1);
    _painter.fillRect(_painter.viewport(), *_ground);
    noteLaid(_painter.viewport());
  }
  _ground.reset();
}

void PainterCanvas::stamp(const QImage& image, const QRect& source, QTransform placement, const Pen& pen,
                          bool isColumn) {
  layGround(image, source, placement, pen);
  if (isColumn && fillRows(image, source, placement)) return;
  const auto lay = [&](QPainter::CompositionMode mode, qreal opacity) {
    _painter.setCompositionMode(mode);
    _painter.setOpacity(opacity);
    // The painter widens an opaque column as it lays it, filtering nothing across columns that are alike.
    isColumn ? _painter.drawImage(QRectF(source), image, QRectF(0, source.y(), 1, source.height()))
             : _painter.drawImage(QPointF(), image, source);
  };
  _painter.setTransform(placement);
  lay(pen.glows ? QPainter::CompositionMode_Plus : QPainter::CompositionMode_SourceOver, pen.tint.a);
  if (pen.flash > 0) lay(QPainter::CompositionMode_Plus, pen.flash * pen.tint.a);
  noteLaid(placement.mapRect(QRectF(source)).toAlignedRect(), pen.flash > 0 ? 2 : 1);
}

bool PainterCanvas::fillRows(const QImage& column, const QRect& source, const QTransform& placement) {
  const bool isMovedWhole = placement.type() <= QTransform::TxTranslate &&
                            placement.dx() == std::round(placement.dx()) &&
                            placement.dy() == std::round(placement.dy());
  if (!isMovedWhole) return false;
  const QPoint at(int(placement.dx()), int(placement.dy()));
  const QRect laid = source.translated(at) & _painter.viewport();
  noteLaid(laid);
  _painter.setTransform({});
  _painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  _painter.setOpacity(1);
  const auto colourAt = [&](int y) { return reinterpret_cast<const QRgb*>(column.constScanLine(y - at.y()))[0]; };
  // On a picture that nothing clips, each row is written as it is, which is what a fill of an opaque colour leaves
  // there: a fill of each row through the painter cost a sky a sixth of a millisecond in every frame.
  if (QImage* picture = writableImageOf(_painter)) {
    for (int y = laid.top(); y <= laid.bottom(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture->scanLine(y)) + laid.left();
      std::fill(line, line + laid.width(), colourAt(y));
    }
    return true;
  }
  for (int top = laid.top(), bottom = top; top <= laid.bottom(); top = bottom) {
    const QRgb colour = colourAt(top);
    while (bottom <= laid.bottom() && colourAt(bottom) == colour) ++bottom;
    _painter.fillRect(QRect(laid.left(), top, laid.width(), bottom - top), QColor::fromRgb(colour));
  }
  return true;
}

}  // namespace engine::qt
