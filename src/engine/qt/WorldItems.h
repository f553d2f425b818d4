#pragma once

#include <vector>

#include "engine/qt/Painted.h"
#include "engine/ui/FigureView.h"

namespace engine::qt {

/// What the cameras see, under all layouts.
class WorldItem final : public Painted {
 public:
  explicit WorldItem(QQuickItem& canvas);

 private:
  Placed paint(qreal pixelScale) override;
  /// How many rows from the top of the last picture may stand for this frame's, of a picture of `pixels`: see
  /// `Frame::noteScreenBuilt`.
  int heldRows(QSize pixels) const;

  /// What the cameras saw last. The screen is handed `_shown`, which reads the same pixels rather than sharing them,
  /// so that each frame paints over the one before in place: a texture that shared them would have each frame paint on
  /// a second picture of the screen's size. It is painted only while the scene is synchronised, never while it is
  /// drawn.
  QImage _picture;
  QImage _shown;
  /// The picture before the size changed, which the texture on screen reads until the next frame replaces it.
  QImage _retired;
  int64_t _lastPaintedFrame = -1;
  bool _isHeld = false;
};

/// Marks where a layout becomes opaque, from side to side and down to the bottom. The world is not drawn below it.
class WorldCover : public QQuickItem {
  Q_OBJECT

 public:
  WorldCover() { all.push_back(this); }
  ~WorldCover() override { std::erase(all, this); }

  /// How much of the canvas, from its top, is not covered. A cover in a faded layer does not count.
  static qreal openHeight(const QQuickItem& canvas);
  /// Whether a cover drawn after `item` hides all of `area`, in the item's coordinates.
  static bool hides(const QQuickItem& item, const QRectF& area);

 private:
  static inline std::vector<const WorldCover*> all;
};

/// The item behind `ui::FigureView`. It needs an `objectName`.
class Diorama : public Painted, public Tracked {
  Q_OBJECT
  // What it shows until code says otherwise.
  Q_PROPERTY(QString figure MEMBER _figure NOTIFY contentChanged)
  Q_PROPERTY(QString animation MEMBER _animation NOTIFY contentChanged)
  Q_PROPERTY(QString prefab MEMBER _prefab NOTIFY contentChanged)
  PAINTED_PROPERTY(qreal, zoom, _zoom, 1)
  /// Scales the figure to the item's height, before `zoom`.
  PAINTED_PROPERTY(bool, fit, _fits, false)
  PAINTED_PROPERTY(bool, mirror, _isMirrored, false)
  PAINTED_PROPERTY(QColor, color, _tint, Qt::white)
  /// Where the origin is, from 0 at the top to 1 at the bottom.
  PAINTED_PROPERTY(qreal, ground, _ground, 1)
  PAINTED_PROPERTY(QString, centerBone, _centerBone, {})
  /// Whether the frame drawn last showed its picture as it last was whole, or not at all, while the rest of it is
  /// rasterised. Never where no frame is drawn.
  Q_PROPERTY(bool rasterising READ isRasterising)

 public:
  Diorama();

  bool isRasterising() const { return _isRasterising; }

 Q_SIGNALS:
  void changed();
  void contentChanged();

 private:
  ui::FigureView view() const;
  void refresh();
  Affine placement(const ui::FigureView& shown) const;
  /// The item's box and as far as a figure may reach out of it.
  QRectF paintedArea() const;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  /// Whether any of its painted area is on the canvas.
  bool isInSight() const;
  /// Whether the picture that the frame before drew may stand for this frame's: see `Frame::noteScreenBuilt`.
  bool isHeld(const std::vector<Ref<Figure>>& figures, qreal pixelScale) const;
  Placed paint(qreal pixelScale) override;
  void invalidate() override;

  QString _figure;
  QString _animation;
  QString _prefab;
  bool _isContentStale = false;
  bool _wasShown = false;
  /// Whether its looks changed since its picture was last drawn whole.
  bool _isChanged = true;
  bool _wasHeld = false;
  bool _isRasterising = false;
  struct {
    Placed placed;
    // Those of the figures in it, held so that no other figure takes their place in memory and passes for one
    std::vector<Ref<Figure>> figures;
    QSizeF size;
    qreal pixelScale = 0;
    int64_t frame = -1;
  } _lastWhole;
};

}  // namespace engine::qt
