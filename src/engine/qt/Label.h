#pragma once

#include <QPen>
#include <QRawFont>
#include <memory>
#include <optional>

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
  // Its font, size and outline's colour are the kit theme's unless it is given others; its colour, its darkening and
  // the least size that it shrinks to follow its surface, outline and size until they are given.
  PAINTED_PROPERTY(QString, family, _family, {})
  Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
  /// The theme's least size of texts, or its own size where that is smaller.
  Q_PROPERTY(int minSize READ minSize WRITE setMinSize NOTIFY minSizeChanged)
  /// Ink on parchment unless it is outlined, and cream elsewhere.
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  PAINTED_PROPERTY(QColor, outline, _outline, Qt::black)
  Q_PROPERTY(qreal outlineWidth READ outlineWidth WRITE setOutlineWidth NOTIFY outlineWidthChanged)
  /// Outlined as wide as the theme's line, unless it is given an outline's width.
  Q_PROPERTY(bool outlined READ isOutlined WRITE setOutlined NOTIFY outlinedChanged)
  /// Darkens the colours that would be too pale on a light surface: of a text on parchment that is not outlined.
  Q_PROPERTY(bool darken READ darkens WRITE setDarken NOTIFY darkenChanged)
  /// `Qt.AlignLeft`, `Qt.AlignTop` and so on; an axis without a flag is centred.
  PAINTED_PROPERTY(int, align, _align, 0)
  PAINTED_PROPERTY(bool, wrap, _wraps, false)
  /// A text that may be of any length ends in "…" instead of being reported.
  PAINTED_PROPERTY(bool, elide, _elides, false)
  /// In a box, it keeps to its text's width rather than taking the free width, as the kit's label lays it out. Declared
  /// here rather than there, where a property of its own gave every label of every layout a table of them.
  Q_PROPERTY(bool hug MEMBER _hugs NOTIFY hugChanged)

 public:
  Label();
  ~Label() override;
  Label(const Label&) = delete;
  Label& operator=(const Label&) = delete;

  const QString& text() const { return _text; }
  void setText(const QString& text);
  const QString& key() const { return _key; }
  void setKey(const QString& key);
  int size() const { return _size; }
  void setSize(int size);
  int minSize() const;
  void setMinSize(int size);
  QColor color() const;
  void setColor(const QColor& color);
  qreal outlineWidth() const;
  void setOutlineWidth(qreal width);
  bool isOutlined() const { return _isOutlined; }
  void setOutlined(bool isOutlined);
  bool darkens() const;
  void setDarken(bool isDarkened);
  Q_SIGNAL void textChanged();
  Q_SIGNAL void hugChanged();
  Q_SIGNAL void keyChanged();
  Q_SIGNAL void sizeChanged();
  Q_SIGNAL void minSizeChanged();
  Q_SIGNAL void colorChanged();
  Q_SIGNAL void outlineWidthChanged();
  Q_SIGNAL void outlinedChanged();
  Q_SIGNAL void darkenChanged();

 private:
  friend class Typeset;

  void show(const QString& text);
  void translate();
  /// Whether it is a text on parchment without an outline, which its colour and darkening follow until they are given.
  bool isPlainOnPaper() const { return isOnPaper() && outlineWidth() == 0; }
  /// Tells of the colour and darkening that follow the surface and the outline, when `wasPlainOnPaper` no longer holds.
  void followLooks(bool wasPlainOnPaper);

  void componentComplete() override;

  void updatePolish() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  Placed paint(qreal pixelScale) override;
  /// The text laid out at the size that fits, drawn, and where the picture goes.
  std::pair<QImage, QRectF> typeset(qreal pixelScale);
  void invalidate() override;

  int _size = 24;
  std::optional<int> _minSize;
  std::optional<QColor> _color;
  std::optional<qreal> _outlineWidth;
  bool _isOutlined = false;
  std::optional<bool> _darkens;
  bool _isMeasured = false;
  /// The text as it was laid out to be measured, kept until it is drawn in the frame that measured it, when it is laid
  /// out at the width that it is drawn at: shaping a text costs more than drawing it.
  std::unique_ptr<Typeset> _measured;
  qreal _measuredWidth = 0;
  QString _text;
  QString _key;
  bool _followsKey = true;
  bool _hugs = false;
  QMetaObject::Connection _textsWatch;
};

}  // namespace engine::qt
