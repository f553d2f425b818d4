#pragma once

#include <QPainter>
#include <limits>
#include <optional>

#include "engine/world/Renderer.h"

namespace engine::qt {

/// Draws the world with a painter whose units are device pixels.
class PainterCanvas final : public Canvas {
 public:
  /// Art that is shown at `pixelScale` device pixels to one of its own is rasterised exactly, and only copied. A
  /// `ground` colour fills the painter's viewport under everything, unless the first thing drawn hides all of it.
  PainterCanvas(QPainter& painter, qreal pixelScale, std::optional<QColor> ground = {});
  ~PainterCanvas() override;
  PainterCanvas(const PainterCanvas&) = delete;
  PainterCanvas& operator=(const PainterCanvas&) = delete;

  /// Says that it paints the world, which holds none of its pictures and asks for each in every painting that shows
  /// it, so that the large ones it has not asked for in a while may go (`noteWorldPainted`).
  void paintsTheWorld() { _isWorlds = true; }
  /// Rasterises new art for about `seconds` at most, and leaves out whatever else is not rasterised yet.
  void limitRasterising(double seconds) { _rasterisingLeft = seconds; }
  /// Whether it drew all that it was asked to.
  bool isWhole() const { return _isWhole; }
  /// In seconds.
  double rasterisingTime() const { return _rasterisingTime; }

  void draw(const Sprite& sprite, const Pen& pen, float fill) override;
  void write(const std::string& text, const TextStyle& style, const Pen& pen) override;

 private:
  qreal rasterScale(const Affine& transform, Vec2 size) const;
  /// Lays the part `source` of a picture, or of the opaque picture that `image` stands for as its first column, which
  /// is laid neither faded nor glowing.
  void stamp(const QImage& image, const QRect& source, QTransform placement, const Pen& pen, bool isColumn = false);
  /// Lays the picture that `column` stands for as fills of its rows' colours, which costs what copying it whole would,
  /// if it is laid on whole pixels, and says whether it was so.
  bool fillRows(const QImage& column, const QRect& source, const QTransform& placement);
  /// Fills the viewport with the ground colour, if it is still to be laid and `image` would not hide all of it.
  void layGround(const QImage& image, const QRect& source, const QTransform& placement, const Pen& pen);
  /// Counts the pixels of `area` that the viewport holds as laid, of the world's.
  void noteLaid(const QRect& area, int times = 1) const;

  QPainter& _painter;
  qreal _pixelScale;
  std::optional<QColor> _ground;
  double _rasterisingLeft = std::numeric_limits<double>::infinity();
  double _rasterisingTime = 0;
  bool _isWhole = true;
  bool _isWorlds = false;
};

/// What the world's paintings have cost since the start: the processor time of the threads that painted them, and the
/// pixels that their pictures and fills laid, each as often as it was laid.
struct WorldCost {
  double seconds = 0;
  int64_t pixelsLaid = 0;
};
WorldCost worldCost();
/// Counts one painting of the world that took `seconds`.
void noteWorldCost(double seconds);

/// Where a drawing would put its sprites, in the pixels of a canvas whose painter has no transform of its own.
class Reach final : public Canvas {
 public:
  void draw(const Sprite& sprite, const Pen& pen, float fill) override;
  void write(const std::string&, const TextStyle&, const Pen&) override { _isBounded = false; }

  /// Empty when nothing would show, and none when that cannot be told, as of a text.
  std::optional<QRect> area() const;

 private:
  QRectF _area;
  bool _isBounded = true;
};

}  // namespace engine::qt
