#pragma once

#include "engine/qt/Painted.h"

namespace engine::qt {

class Typeset;

/// A text with markup, inline sprites and an outline, which shrinks to fit its place.
class Label : public Painted {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
  Q_PROPERTY(QString family MEMBER _family NOTIFY changed)
  Q_PROPERTY(int size MEMBER _size NOTIFY changed)
  Q_PROPERTY(int minSize MEMBER _minSize NOTIFY changed)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
  Q_PROPERTY(QColor outline MEMBER _outline NOTIFY changed)
  Q_PROPERTY(qreal outlineWidth MEMBER _outlineWidth NOTIFY changed)
  /// Darkens the colours that would be too pale on a light surface.
  Q_PROPERTY(bool darken MEMBER _darkens NOTIFY changed)
  /// `Qt.AlignLeft`, `Qt.AlignTop` and so on; an axis without a flag is centred.
  Q_PROPERTY(int align MEMBER _align NOTIFY changed)
  Q_PROPERTY(bool wrap MEMBER _wraps NOTIFY changed)
  /// A text that may be of any length ends in "…" instead of being reported.
  Q_PROPERTY(bool elide MEMBER _elides NOTIFY changed)

 public:
  Label();

 private:
  friend class Typeset;

  void updatePolish() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  Placed paint(qreal pixelScale) override;
  void remeasure();

  QString _text;
  QString _family;
  int _size = 24;
  int _minSize = 24;
  QColor _color = Qt::white;
  QColor _outline = Qt::black;
  qreal _outlineWidth = 0;
  bool _darkens = false;
  int _align = 0;
  bool _wraps = false;
  bool _elides = false;
  bool _isMeasured = false;
};

}  // namespace engine::qt
