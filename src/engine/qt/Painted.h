#pragma once

#include <QImage>
#include <QQuickItem>
#include <chrono>

class QSGImageNode;

#include "engine/assets/Sprite.h"

/// A property, with its field and its signal, that changes what a `Painted` item looks like.
#define PAINTED_PROPERTY(Type, name, field, initial)                       \
  Q_PROPERTY(Type name MEMBER field WRITE set_##name NOTIFY name##Changed) \
 public:                                                                   \
  Q_SIGNAL void name##Changed();                                           \
                                                                           \
 private:                                                                  \
  void set_##name(const Type& value) {                                     \
    if (std::exchange(field, value) == value) return;                      \
    invalidate();                                                          \
    Q_EMIT name##Changed();                                                \
  }                                                                        \
  Type field = initial;

namespace engine::qt {

/// Off for a picture that is wanted whole at once, such as a screenshot; on, each frame rasterises only a few
/// milliseconds' worth of new pictures and leaves the rest to the next frames.
void limitRasterising(bool isLimited);
/// What is left of this frame's time for rasterising new pictures, in seconds; unbounded while it is not limited.
double rasterisingLeft();
/// Counts `seconds` of rasterising against this frame. An item that still `waits` for some is updated in the next.
void spendRasterising(double seconds, QQuickItem* waits = nullptr);
/// From now on each new picture costs the frame `aPicture` and `aPixel` for each of its pixels, in seconds, with the
/// pictures made in the making of it, whatever that took; none goes back to what it took on the real clock. What the
/// pictures made before were learnt to cost is forgotten, so that the frames that the next ones take are the same
/// whatever was drawn before.
void setRasterisingCost(double aPicture, double aPixel);
/// Lets go of every picture kept for a later use, so that the next ones are all made anew.
void forgetPictures();

/// Measures what a new picture costs against the frame's share, from its making to `cost`.
class RasterisingMeter {
 public:
  RasterisingMeter();
  /// In seconds, for a picture of `pixels` new pixels, and none for one only cut from a raster.
  double cost(qint64 pixels) const;

 private:
  std::chrono::steady_clock::time_point _began;
  double _costBefore;
};

/// An item that is one image, made at the display's resolution when it changes and let go while it is hidden or wholly
/// transparent, as a drawer folded away or a logo between its showings is: such an item would otherwise hold a picture
/// that nobody sees for the rest of the game.
class Painted : public QQuickItem {
  Q_OBJECT
  /// Whether it lies on parchment: the nearest item above it that has a `surface` says "paper". Read again when its
  /// parent changes, as a binding on `parent` would be, but without a call into the script engine for every item made.
  Q_PROPERTY(bool paper READ isOnPaper NOTIFY paperChanged)

 public:
  Painted();
  ~Painted() override;
  Painted(const Painted&) = delete;
  Painted& operator=(const Painted&) = delete;

  bool isOnPaper() const;
  Q_SIGNAL void paperChanged();

  /// Lets go of the pictures of every item below `root`, which stays alive out of sight, or has them drawn again.
  static void letGoOfPicturesBelow(QQuickItem& root, bool isLetGo);
  /// While `root` springs into place, as a popup does as it opens, the pictures in it are scaled to the screen without
  /// filtering: scaling them filtered at nine tenths of their size was a quarter of the popup's opening, for a tenth of
  /// a second in which nobody reads them, and unfiltered it costs a third to a half less. At rest they are filtered.
  static void spring(QQuickItem& root, bool isSpringing);

 protected:
  struct Placed {
    QImage image;
    QRectF place;  // in the item's coordinates; may reach beyond it
    /// Columns of the image, from the first to before the second, that are alike in every row, as the middle of a
    /// plate that was widened; none where that is not known.
    std::pair<int, int> alike;
  };

  virtual Placed paint(qreal pixelScale) = 0;
  virtual void invalidate() { update(); }
  /// Where its picture, as `paint` places it, is opaque for certain, in its own coordinates; none where that is not
  /// known.
  virtual QRectF opaqueInside() const { return {}; }
  /// Whether the item is too far from the screen to be worth drawing yet; it is drawn once it comes near.
  bool waitsForSight();

  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) final;
  bool isLetGo() const;
  bool isSpringing() const;
  /// Whether a picture of `pixels` in `place` lands on whole pixels of the screen at its own size. The renderer copies
  /// such a picture, which costs a fraction of filtering it and gives the same pixels.
  bool isCopied(const QRectF& place, QSize pixels) const;
  /// Has the picture filtered from the frame in which it no longer lands so (it moved by part of a pixel, or it grows
  /// or turns, as a popup springing open does) and copied again from the frame in which it does.
  void watchPlace();

  qint64 _shownImage = 0;
  const QSGNode* _node = nullptr;  // the one it showed last
  bool _isSprungNode = false;      // drawn by the item itself
  mutable int _isOnPaper = -1;     // not looked up yet
  QRectF _shownPlace;
  QSize _shownPixels;
  bool _isCopy = false;
  bool _isSprung = false;  // shown unfiltered as it sprang
  bool _isWatched = false;
  bool _isTransparent = false;  // of its own opacity
};

/// A sprite.
class Picture : public Painted {
  Q_OBJECT

 public:
  enum Fit { Contain, Cover, Stretch };
  Q_ENUM(Fit)
  enum FillMode { Rightwards, Upwards, Clockwise };
  Q_ENUM(FillMode)

  /// "atlas/name", or empty for none.
  Q_PROPERTY(QString sprite MEMBER _key WRITE setSprite NOTIFY spriteChanged)
  /// The sprite by a name, in the atlas "ui" when it names none; until a sprite is written.
  Q_PROPERTY(QString name MEMBER _name WRITE setName NOTIFY nameChanged)
  /// Its width and height, unless they are set otherwise, and what a layout gives it; by default the sprite's own.
  Q_PROPERTY(int size MEMBER _size WRITE setSize NOTIFY sizeChanged)
  PAINTED_PROPERTY(QColor, color, _tint, Qt::white)
  PAINTED_PROPERTY(bool, grey, _isGrey, false)
  PAINTED_PROPERTY(bool, mirror, _isMirrored, false)
  PAINTED_PROPERTY(qreal, radius, _radius, 0)
  PAINTED_PROPERTY(Fit, fit, _fit, Contain)
  PAINTED_PROPERTY(qreal, fill, _fill, 1)
  PAINTED_PROPERTY(FillMode, fillMode, _fillMode, Rightwards)
  /// Shown seldom and briefly, as the cover between two stages is: its picture leaves the cache once nothing has shown
  /// it for a second, rather than waiting for the next unloading.
  Q_PROPERTY(bool seldom MEMBER _isSeldom)

 Q_SIGNALS:
  void spriteChanged();
  void nameChanged();
  void sizeChanged();

 private:
  void setSprite(const QString& key);
  void setName(const QString& name);
  void setSize(int size);
  void show(const QString& key);
  Placed paint(qreal pixelScale) override;
  QImage cut(const QImage& whole, QSize pixels, qreal pixelScale) const;

  QString _key;
  QString _name;
  Sprite _sprite;
  int _size = -1;
  bool _followsName = true;
  bool _isSeldom = false;
};

/// A rounded box with an outline, a soft gradient and a little depth: what buttons, cards and frames are made of.
class Plate : public Painted {
  Q_OBJECT
  PAINTED_PROPERTY(QColor, color, _color, Qt::white)
  /// When set and not `color`, the face runs from `color` at the left to this at the right.
  PAINTED_PROPERTY(QColor, endColor, _endColor, QColor())
  /// How much lighter the top is than the bottom, in percent; negative for a hollow.
  PAINTED_PROPERTY(int, relief, _relief, 0)
  PAINTED_PROPERTY(qreal, radius, _radius, 0)
  PAINTED_PROPERTY(QColor, outline, _outline, Qt::black)
  PAINTED_PROPERTY(qreal, outlineWidth, _outlineWidth, 0)
  /// A band just inside the outline.
  PAINTED_PROPERTY(QColor, rim, _rim, Qt::white)
  PAINTED_PROPERTY(qreal, rimWidth, _rimWidth, 0)
  /// The height of the darker edge below the face.
  PAINTED_PROPERTY(qreal, lip, _lip, 0)
  PAINTED_PROPERTY(bool, gloss, _hasGloss, false)

 private:
  Placed paint(qreal pixelScale) override;
  QRectF opaqueInside() const override;
  /// Draws it over `rect`, its own box or one of another width.
  void draw(QPainter& painter, QRectF rect) const;
  /// Whether each column between its rounded sides is like the others, which is so of one whose colours change only
  /// downwards, drawn at its own width in pixels: then it is drawn narrow and widened, since a large plate, such as a
  /// popup's frame of a height not drawn before, costs milliseconds to draw whole.
  bool widens(QSize pixels) const;
  /// How far in from either side its rounded sides reach, in pixels.
  int sideWidth() const;
};

/// Off, plates are always drawn whole: for the test that they look the same.
void widenPlates(bool isWidened);
/// What the narrow pictures of widened plates kept for plates of other widths take, in bytes, and what they may take.
qsizetype narrowPlateBytes();
qsizetype narrowPlateBound();
/// Off, a picture that springs is laid pixel by pixel, as the renderer lays it: for the test that it looks the same.
void fillAlikeColumns(bool isFilled);

}  // namespace engine::qt
