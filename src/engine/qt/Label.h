#pragma once

#include <QPen>
#include <QRawFont>

#include "engine/qt/Painted.h"

namespace engine::qt {

class Typeset;

QFont fontOf(const QString& family, qreal size);
/// A glyph's outline, `shift` of a pixel to the right, with its place from the glyph's origin as the image's offset.
/// Stroking is by far the dearest part of a text, so each outline is made once.
QImage outlineOf(const QRawFont& font, quint32 glyph, const QPen& pen, qreal scale, qreal shift);

/// A text with markup, inline sprites and an outline, which shrinks to fit its place.
class Label : public Painted {
  Q_OBJECT
  PAINTED_PROPERTY(QString, text, _text, {})
  PAINTED_PROPERTY(QString, family, _family, {})
  PAINTED_PROPERTY(int, size, _size, 24)
  PAINTED_PROPERTY(int, minSize, _minSize, 24)
  PAINTED_PROPERTY(QColor, color, _color, Qt::white)
  PAINTED_PROPERTY(QColor, outline, _outline, Qt::black)
  PAINTED_PROPERTY(qreal, outlineWidth, _outlineWidth, 0)
  /// Darkens the colours that would be too pale on a light surface.
  PAINTED_PROPERTY(bool, darken, _darkens, false)
  /// `Qt.AlignLeft`, `Qt.AlignTop` and so on; an axis without a flag is centred.
  PAINTED_PROPERTY(int, align, _align, 0)
  PAINTED_PROPERTY(bool, wrap, _wraps, false)
  /// A text that may be of any length ends in "…" instead of being reported.
  PAINTED_PROPERTY(bool, elide, _elides, false)

 private:
  friend class Typeset;

  void updatePolish() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  Placed paint(qreal pixelScale) override;
  /// The text laid out at the size that fits, drawn, and where the picture goes.
  std::pair<QImage, QRectF> typeset(qreal pixelScale) const;
  void invalidate() override;

  bool _isMeasured = false;
};

}  // namespace engine::qt
