#pragma once

#include <QPen>
#include <QRawFont>
#include <memory>

#include "engine/qt/Painted.h"

namespace engine::qt {

class Typeset;

QFont fontOf(const QString& family, qreal size);
struct Outline {
  QImage image;
  QPoint at;  // where its top left goes
};
/// The outline of a glyph whose origin is at `place`, in pixels, with `pen` at `scale`. Stroking is by far the dearest
/// part of a text, so each outline is made once for all the places that share its position within a pixel, to the
/// nearest half.
Outline outlineAt(const QRawFont& font, quint32 glyph, const QPen& pen, qreal scale, QPointF place);
/// How many copies of fonts, each whole and at each size, outlines are read from now.
int fontCopiesKept();
/// How many pictures of texts have been laid out and drawn since the start.
int64_t textsDrawn();

/// A text with markup, inline sprites and an outline, which shrinks to fit its place.
class Label : public Painted {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  /// A locale key, whose text it shows, again whenever the texts change; until a text is written to it.
  Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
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

 public:
  Label();
  ~Label() override;
  Label(const Label&) = delete;
  Label& operator=(const Label&) = delete;

  const QString& text() const { return _text; }
  void setText(const QString& text);
  const QString& key() const { return _key; }
  void setKey(const QString& key);
  Q_SIGNAL void textChanged();
  Q_SIGNAL void keyChanged();

 private:
  friend class Typeset;

  void show(const QString& text);
  void translate();

  void updatePolish() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  Placed paint(qreal pixelScale) override;
  /// The text laid out at the size that fits, drawn, and where the picture goes.
  std::pair<QImage, QRectF> typeset(qreal pixelScale);
  void invalidate() override;

  bool _isMeasured = false;
  /// The text as it was laid out to be measured, kept until it is drawn in the frame that measured it, when it is laid
  /// out at the width that it is drawn at: shaping a text costs more than drawing it.
  std::unique_ptr<Typeset> _measured;
  qreal _measuredWidth = 0;
  QString _text;
  QString _key;
  bool _followsKey = true;
  QMetaObject::Connection _textsWatch;
};

}  // namespace engine::qt
