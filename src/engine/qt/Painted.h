#pragma once

#include <QImage>
#include <QQuickItem>

#include "engine/assets/Sprite.h"

namespace engine::qt {

/// An item that is one image, made at the display's resolution when it changes and let go while it is hidden.
/// Every property of a subclass notifies through `changed`.
class Painted : public QQuickItem {
  Q_OBJECT

 public:
  Painted();

 Q_SIGNALS:
  void changed();

 protected:
  struct Placed {
    QImage image;
    QRectF place;  // in the item's coordinates; may reach beyond it
  };

  virtual Placed paint(qreal pixelScale) = 0;

  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) final;
};

/// A sprite.
class Picture : public Painted {
  Q_OBJECT
  /// "atlas/name", or empty for none.
  Q_PROPERTY(QString sprite MEMBER _key WRITE setSprite NOTIFY spriteChanged)
  Q_PROPERTY(QColor color MEMBER _tint NOTIFY changed)
  Q_PROPERTY(bool grey MEMBER _isGrey NOTIFY changed)
  Q_PROPERTY(bool mirror MEMBER _isMirrored NOTIFY changed)
  Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)
  Q_PROPERTY(Fit fit MEMBER _fit NOTIFY changed)
  Q_PROPERTY(qreal fill MEMBER _fill NOTIFY changed)
  Q_PROPERTY(FillMode fillMode MEMBER _fillMode NOTIFY changed)

 public:
  enum Fit { Contain, Cover, Stretch };
  Q_ENUM(Fit)
  enum FillMode { Rightwards, Upwards, Clockwise };
  Q_ENUM(FillMode)

 Q_SIGNALS:
  void spriteChanged();

 private:
  void setSprite(const QString& key);
  Placed paint(qreal pixelScale) override;
  QImage cut(const QImage& whole, QSize pixels, qreal pixelScale) const;

  QString _key;
  Sprite _sprite;
  QColor _tint = Qt::white;
  bool _isGrey = false;
  bool _isMirrored = false;
  qreal _radius = 0;
  Fit _fit = Contain;
  qreal _fill = 1;
  FillMode _fillMode = Rightwards;
};

/// A rounded box with an outline, a soft gradient and a little depth: what buttons, cards and frames are made of.
class Plate : public Painted {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
  /// How much lighter the top is than the bottom, in percent; negative for a hollow.
  Q_PROPERTY(int relief MEMBER _relief NOTIFY changed)
  Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)
  Q_PROPERTY(QColor outline MEMBER _outline NOTIFY changed)
  Q_PROPERTY(qreal outlineWidth MEMBER _outlineWidth NOTIFY changed)
  /// A band just inside the outline.
  Q_PROPERTY(QColor rim MEMBER _rim NOTIFY changed)
  Q_PROPERTY(qreal rimWidth MEMBER _rimWidth NOTIFY changed)
  /// The height of the darker edge below the face.
  Q_PROPERTY(qreal lip MEMBER _lip NOTIFY changed)
  Q_PROPERTY(bool gloss MEMBER _hasGloss NOTIFY changed)

 private:
  Placed paint(qreal pixelScale) override;
  void draw(QPainter& painter) const;

  QColor _color = Qt::white;
  int _relief = 0;
  qreal _radius = 0;
  QColor _outline = Qt::black;
  qreal _outlineWidth = 0;
  QColor _rim = Qt::white;
  qreal _rimWidth = 0;
  qreal _lip = 0;
  bool _hasGloss = false;
};

}  // namespace engine::qt
