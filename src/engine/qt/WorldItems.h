#pragma once

#include "engine/qt/Painted.h"
#include "engine/ui/FigureView.h"

namespace engine::qt {

/// What the cameras see, under all layouts.
class WorldItem final : public Painted {
 public:
  explicit WorldItem(QQuickItem& canvas);

 private:
  Placed paint(qreal pixelScale) override;

  QImage _picture;
};

/// The item behind `ui::FigureView`. It needs an `objectName`.
class Diorama : public Painted, public Tracked {
  Q_OBJECT
  // What it shows until code says otherwise.
  Q_PROPERTY(QString figure MEMBER _figure NOTIFY contentChanged)
  Q_PROPERTY(QString animation MEMBER _animation NOTIFY contentChanged)
  Q_PROPERTY(QString prefab MEMBER _prefab NOTIFY contentChanged)
  Q_PROPERTY(qreal zoom MEMBER _zoom NOTIFY changed)
  /// Scales the figure to the item's height, before `zoom`.
  Q_PROPERTY(bool fit MEMBER _fits NOTIFY changed)
  Q_PROPERTY(bool mirror MEMBER _isMirrored NOTIFY changed)
  Q_PROPERTY(QColor color MEMBER _tint NOTIFY changed)
  /// Where the origin is, from 0 at the top to 1 at the bottom.
  Q_PROPERTY(qreal ground MEMBER _ground NOTIFY changed)
  Q_PROPERTY(QString centerBone MEMBER _centerBone NOTIFY changed)

 public:
  Diorama();

 Q_SIGNALS:
  void contentChanged();

 private:
  ui::FigureView view() const;
  void refresh();
  Affine placement(const ui::FigureView& shown) const;
  Placed paint(qreal pixelScale) override;

  QString _figure;
  QString _animation;
  QString _prefab;
  qreal _zoom = 1;
  bool _fits = false;
  bool _isMirrored = false;
  QColor _tint = Qt::white;
  qreal _ground = 1;
  QString _centerBone;
  bool _isContentStale = false;
  bool _wasShown = false;
};

}  // namespace engine::qt
