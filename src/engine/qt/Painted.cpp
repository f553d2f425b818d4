#include "engine/qt/Painted.h"

#include <QCache>
#include <QHash>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <array>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/qt/Backdrop.h"
#include "engine/qt/Convert.h"
#include "engine/qt/Raster.h"
#include "engine/qt/Stage.h"

namespace engine::qt {
namespace {

constexpr qsizetype PlateCacheBytes = 12 << 20;
constexpr qsizetype CutCacheBytes = 12 << 20;
/// The narrow pictures of plates are a few kilobytes each: a few dozen looks and heights.
constexpr qsizetype NarrowPlateBytes = 256 << 10;
/// How near a whole pixel a place must be to be copied to it.
constexpr qreal WholePixel = 1e-3;
bool areAlikeColumnsFilled = true;

QPainterPath rounded(const QRectF& rect, qreal radius) {
  QPainterPath path;
  radius = std::clamp(radius, 0.0, std::max(0.0, std::min(rect.width(), rect.height()) / 2));
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QLinearGradient downwards(const QRectF& rect, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setStops({{0, top}, {1, bottom}});
  return gradient;
}

/// A premultiplied pixel laid over another.
inline quint32 over(quint32 pixel, quint32 under) {
  const quint32 left = 255 - (pixel >> 24);
  quint32 redBlue = (under & 0xff00ff) * left;
  redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
  quint32 alphaGreen = ((under >> 8) & 0xff00ff) * left;
  alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
  return pixel + (alphaGreen | redBlue);
}

/// Lays a premultiplied `picture` over `into`, stretched over `target` in its pixels, the nearest pixel of the picture
/// taken for each, and only within `clip`: the very pixels that the painter lays, down to how it rounds, with each row
/// of the columns that `alike` says are alike laid as one fill where they are opaque, rather than pixel by pixel.
void layUnfiltered(QImage& into, const QImage& picture, const QRectF& target, const QRect& clip,
                   std::pair<int, int> alike) {
  const qreal stepX = picture.width() / target.width();
  const qreal stepY = picture.height() / target.height();
  const int fixedStepX = int(0x10000 * stepX);
  const int fixedStepY = int(0x10000 * stepY);
  const QRect drawn = target.normalized().toRect() & clip & into.rect();
  if (drawn.isEmpty()) return;
  const int left = drawn.left();
  const int top = drawn.top();
  int width = drawn.width();
  int height = drawn.height();
  const quint32 firstX = quint32(qCeil((left + qreal(0.5) - target.left()) * stepX * 65536) - 1);
  quint32 y = quint32(qCeil((top + qreal(0.5) - target.top()) * stepY * 65536) - 1);
  // Rounding may reach a pixel beyond the picture.
  if (int((y + quint32(fixedStepY) * quint32(height - 1)) >> 16) >= picture.height()) --height;
  if (int((firstX + quint32(fixedStepX) * quint32(width - 1)) >> 16) >= picture.width()) --width;
  // The columns laid from the alike ones, which are the same in every row.
  int alikeFrom = width;
  int alikeTo = width;
  for (int column = 0; column < width; ++column) {
    const int from = int((firstX + quint32(fixedStepX) * quint32(column)) >> 16);
    if (from >= alike.first && alikeFrom == width) alikeFrom = column;
    if (from >= alike.second) {
      alikeTo = column;
      break;
    }
  }
  alikeTo = std::max(alikeTo, alikeFrom);
  for (int row = 0; row < height; ++row, y += quint32(fixedStepY)) {
    const auto* from = reinterpret_cast<const quint32*>(picture.constScanLine(int(y >> 16)));
    auto* to = reinterpret_cast<quint32*>(into.scanLine(top + row)) + left;
    const auto lay = [&](int begin, int end) {
      quint32 x = firstX + quint32(fixedStepX) * quint32(begin);
      for (int column = begin; column < end; ++column, x += quint32(fixedStepX)) {
        // Laid over, an opaque pixel is itself and a clear one leaves what is under it, to the bit.
        const quint32 pixel = from[x >> 16];
        if (pixel >= 0xff000000) {
          to[column] = pixel;
        } else if (pixel != 0) {
          to[column] = over(pixel, to[column]);
        }
      }
    };
    lay(0, alikeFrom);
    if (alikeTo > alikeFrom && from[alike.first] >> 24 == 255) {
      std::fill(to + alikeFrom, to + alikeTo, from[alike.first]);
    } else {
      lay(alikeFrom, alikeTo);
    }
    lay(alikeTo, width);
  }
}

/// A picture that its item draws itself while it springs, scaled to the screen unfiltered: as the renderer would draw
/// it, but with the middle of a widened plate, such as a popup's frame, laid a fill a row, since laying its every pixel
/// was most of the frame in which a popup comes.
class SprungPicture final : public QSGRenderNode {
 public:
  SprungPicture(QQuickWindow& window, const QImage& image, const QRectF& place, std::pair<int, int> alike)
      : _window(window), _image(image), _place(place), _alike(alike) {}

  void render(const RenderState* state) override {
    auto* painter = static_cast<QPainter*>(
        _window.rendererInterface()->getResource(&_window, QSGRendererInterface::PainterResource));
    if (!painter) return;
    const QRegion* clip = state->clipRegion();
    if (clip && clip->isEmpty()) return;
    const QTransform toScreen = matrix()->toTransform();
    QPaintDevice* device = painter->device();
    auto* into = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    const bool isPlain =
        into && (into->format() == QImage::Format_RGB32 || into->format() == QImage::Format_ARGB32_Premultiplied) &&
        _image.format() == QImage::Format_ARGB32_Premultiplied && painter->transform().isIdentity() &&
        toScreen.type() <= QTransform::TxScale && toScreen.m11() > 0 && toScreen.m22() > 0 && inheritedOpacity() >= 1 &&
        (!clip || clip->rectCount() == 1);
    if (isPlain) {
      const QRectF target(_place.x() * toScreen.m11() + toScreen.dx(), _place.y() * toScreen.m22() + toScreen.dy(),
                          _place.width() * toScreen.m11(), _place.height() * toScreen.m22());
      layUnfiltered(*into, _image, target, clip ? clip->boundingRect() : into->rect(), _alike);
      return;
    }
    // Elsewhere as the renderer draws a picture.
    painter->save();
    if (clip) painter->setClipRegion(*clip);
    painter->setTransform(toScreen);
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->drawImage(_place, _image, QRectF(_image.rect()));
    painter->restore();
  }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return _place; }

  const QRectF& place() const { return _place; }

 private:
  QQuickWindow& _window;
  QImage _image;
  QRectF _place;
  std::pair<int, int> _alike;
};

/// Whether the item is on the canvas or near it, and near the inside of every item that clips it, such as a list's
/// view: a row far beyond the end of a list in a popup lies on the canvas, but out of sight all the same.
bool isNearSight(const QQuickItem& item) {
  constexpr qreal margin = 100;
  const QQuickItem& canvas = Stage::instance().canvas();
  const QRectF near = item.mapRectToItem(&canvas, item.boundingRect()).marginsAdded(QMarginsF() + margin);
  if (!near.intersects(canvas.boundingRect())) return false;
  for (const QQuickItem* above = item.parentItem(); above && above != &canvas; above = above->parentItem()) {
    if (above->clip() && !near.intersects(above->mapRectToItem(&canvas, above->boundingRect()))) return false;
  }
  return true;
}

/// So that opening a long list does not rasterise all its rows.
void paintOnceNearSight(QQuickItem& item) {
  static QList<QPointer<QQuickItem>> waiting;
  [[maybe_unused]] static const auto watching = Stage::beforeDraw().add([] {
    waiting.removeIf([](QQuickItem* one) {
      if (!one || !one->isVisible()) return true;
      if (!isNearSight(*one)) return false;
      one->update();
      return true;
    });
  });
  if (!waiting.contains(&item)) waiting.append(&item);
}

/// Whether the item, or an item that holds it, is wholly transparent, as a popup's title is while it has none: such an
/// item shows nothing, so its first picture waits until it shows.
bool isSeeThrough(const QQuickItem& item) {
  for (const QQuickItem* one = &item; one; one = one->parentItem()) {
    if (one->opacity() <= 0) return true;
  }
  return false;
}

/// Before the frame is synchronised, so that an item that has come to show is drawn in the very frame it shows in.
void paintOnceSeen(QQuickItem& item) {
  static QList<QPointer<QQuickItem>> waiting;
  [[maybe_unused]] static const auto watching = Stage::beforeDraw().add([] {
    waiting.removeIf([](QQuickItem* one) {
      if (!one || !one->isVisible()) return true;
      if (isSeeThrough(*one)) return false;
      one->update();
      return true;
    });
  });
  if (!waiting.contains(&item)) waiting.append(&item);
}

/// Rasterising what is not cached yet is spread over frames, so that a screen or the rows of a list show at once and
/// their pictures follow a frame or two later, instead of holding up the frame. One picture can cost more than the
/// whole budget (a portrait drawn from a figure takes several milliseconds), so a picture starts only when what its
/// sprite, or else its kind, has cost a pixel so far says that it fits in what is left; the first of a frame always
/// starts, so that every frame makes progress. A document that would cost more than a whole frame's share on its own is
/// made a band of rows a frame, and shows once it is whole.
///
/// The budget is a fixed share of every frame rather than what is left of it after the game's work: a screen is made
/// between frames, in the handling of a tap, where no frame has begun to count, and a budget that shrank with that work
/// would hold back the pictures of exactly the openings that a player waits for.
struct RasterBudget {
  static constexpr double PerFrame = 0.004;
  /// How much a new measure moves the estimate of a kind's cost.
  static constexpr double Learning = 0.3;

  double left = PerFrame;
  bool hasStarted = false;
  bool isLimited = true;
  QList<QPointer<QQuickItem>> waiting;
  /// Seconds a pixel, of pictures drawn by code and of small and of large pictures read from documents: most of what a
  /// small document costs is what every picture does, and most of a large one's is its pixels.
  std::array<double, 3> perPixel{};
  /// The same of each sprite that has been read large, at any size: large documents differ tenfold in cost.
  QHash<QString, double> perPixelOf;  // by key, since a sprite that is made anew costs what it did

  static RasterBudget& get() {
    static RasterBudget budget;
    [[maybe_unused]] static const auto renewing = Stage::beforeDraw().add([] {
      budget.left = PerFrame;
      budget.hasStarted = false;
      for (QQuickItem* item : std::exchange(budget.waiting, {})) {
        if (item) item->update();
      }
    });
    return budget;
  }

  static constexpr int LargeDocument = 2;
  static int kindOf(const Sprite& sprite, qint64 area) {
    constexpr qint64 LargeArea = 160 * 160;
    return sprite.drawing().paint ? 0 : area >= LargeArea ? LargeDocument : 1;
  }

  /// Seconds a pixel that a new picture of `sprite` and `kind` is expected to cost.
  double costOf(const Sprite& sprite, int kind) const {
    return kind == LargeDocument ? perPixelOf.value(QString::fromStdString(sprite.key()), perPixel[kind])
                                 : perPixel[kind];
  }

  bool allows(double expected) const { return !isLimited || !hasStarted || expected <= left; }

  /// How many rows of a new picture of documents, `width` pixels wide and `area` in all, this frame makes, if what it
  /// is expected to cost is more than a whole frame has: as many as fit in what is left, a few at least when the frame
  /// has made nothing yet, and none when it is not so dear.
  std::optional<int> rowsThatFit(const Sprite& sprite, int kind, int width, qint64 area) const {
    constexpr int FewestRows = 8;
    const double perRow = costOf(sprite, kind) * width;
    if (!isLimited || kind != LargeDocument || perRow <= 0 || costOf(sprite, kind) * double(area) <= PerFrame)
      return std::nullopt;
    const int rows = int(std::max(0.0, left) / perRow);
    return hasStarted || rows >= FewestRows ? rows : FewestRows;
  }

  void wait(QQuickItem& item) {
    if (!waiting.contains(&item)) waiting.append(&item);
  }

  /// What a picture of `sprite` took; `pixels` of a new raster of `kind`, or none when it was only cut.
  void spend(double seconds, bool isNew, const Sprite& sprite, int kind, qint64 pixels) {
    left -= seconds;
    hasStarted = hasStarted || isNew;
    if (pixels <= 0) return;
    const double measured = seconds / double(pixels);
    perPixel[kind] = perPixel[kind] > 0 ? perPixel[kind] + Learning * (measured - perPixel[kind]) : measured;
    if (kind != LargeDocument) return;
    double& own = perPixelOf[QString::fromStdString(sprite.key())];
    own = own > 0 ? own + Learning * (measured - own) : measured;
  }
};

/// A rounded, cropped or mirrored picture is cut from the raster once; one that fills part of itself changes with its
/// fill and is cut at every paint.
using CutKey = std::pair<quint64, QList<qreal>>;

QCache<CutKey, QImage>& cutPictures() {
  static QCache<CutKey, QImage> cache(CutCacheBytes);
  [[maybe_unused]] static const bool isDropping = (dropUnheldOnUnload(cache, isHeldElsewhere), true);
  return cache;
}

/// Of `Plate`, by its size, scale and looks.
QCache<QList<qreal>, QImage>& platePictures() {
  static QCache<QList<qreal>, QImage> cache(PlateCacheBytes);
  [[maybe_unused]] static const bool isDropping = (dropUnheldOnUnload(cache, isHeldElsewhere), true);
  return cache;
}

/// Of `Plate`, drawn narrow to be widened, by everything but the width, which it does not depend on: plates of one look
/// and height, as the buttons of a row or the cards of a list are, are drawn once whatever their widths, and so is one
/// widened again after its wide picture left the cache. Nothing holds them but the cache, so they go at each unloading:
/// kept, they would pin the heap's pages around them.
QCache<QList<qreal>, QImage>& narrowPlatePictures() {
  static QCache<QList<qreal>, QImage> cache(NarrowPlateBytes);
  [[maybe_unused]] static const bool isDropping = (dropUnheldOnUnload(cache, isHeldElsewhere), true);
  return cache;
}

}  // namespace

qsizetype narrowPlateBytes() { return narrowPlatePictures().totalCost(); }

qsizetype narrowPlateBound() { return NarrowPlateBytes; }

void limitRasterising(bool isLimited) { RasterBudget::get().isLimited = isLimited; }

double rasterisingLeft() {
  const auto& budget = RasterBudget::get();
  return budget.isLimited ? budget.left : std::numeric_limits<double>::infinity();
}

void spendRasterising(double seconds, QQuickItem* waits) {
  auto& budget = RasterBudget::get();
  budget.left -= seconds;
  if (waits && !budget.waiting.contains(waits)) budget.waiting.append(waits);
}

namespace {

/// What every new picture costs, in seconds, when it is set.
struct {
  double aPicture = 0;
  double aPixel = 0;
  bool isSet() const { return aPicture > 0 || aPixel > 0; }
} setCost;
/// The set cost of all the pictures made so far, which stands for the real clock.
double costSoFar = 0;

}  // namespace

void setRasterisingCost(double aPicture, double aPixel) {
  setCost = {aPicture, aPixel};
  // What pictures were learnt to cost went by the costs before, and would hold back the next ones by what came before.
  auto& budget = RasterBudget::get();
  budget.perPixel = {};
  budget.perPixelOf.clear();
}

void forgetPictures() {
  forgetRasters();
  cutPictures().clear();
  platePictures().clear();
  narrowPlatePictures().clear();
}

RasterisingMeter::RasterisingMeter() : _began(std::chrono::steady_clock::now()), _costBefore(costSoFar) {}

double RasterisingMeter::cost(qint64 pixels) const {
  if (!setCost.isSet()) return std::chrono::duration<double>(std::chrono::steady_clock::now() - _began).count();
  if (pixels > 0) costSoFar += setCost.aPicture + setCost.aPixel * double(pixels);
  return costSoFar - _costBefore;
}

Painted::Painted() { setFlag(ItemHasContents); }

Painted::~Painted() {
  if (_node) Backdrop::notePictureLeaving(_node);
}

bool Painted::waitsForSight() {
  if (isNearSight(*this)) return false;
  paintOnceNearSight(*this);
  return true;
}

void Painted::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

void Painted::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) update();
  if (change == ItemOpacityHasChanged && (data.realValue == 0) != std::exchange(_isTransparent, data.realValue == 0))
    update();
  if (change == ItemParentHasChanged && _isOnPaper >= 0) {
    const int was = std::exchange(_isOnPaper, -1);
    if (isOnPaper() != bool(was)) Q_EMIT paperChanged();
  }
}

namespace {

/// Where a type declares `surface`, or -1. A painted item asks each item above it whether it names a surface, and a
/// property looked up by its name is sought among all of its type's: so each type is looked up once, by the name of its
/// class, which a layout's types each have of their own.
int surfaceIndexOf(const QMetaObject& type) {
  static QHash<QByteArray, int> indices;
  const QByteArray name = QByteArray::fromRawData(type.className(), qsizetype(qstrlen(type.className())));
  if (const auto found = indices.constFind(name); found != indices.cend()) return *found;
  const int index = type.indexOfProperty("surface");
  indices.insert(QByteArray(type.className()), index);
  return index;
}

}  // namespace

bool Painted::isOnPaper() const {
  if (_isOnPaper < 0) {
    _isOnPaper = 0;
    for (const QQuickItem* above = parentItem(); above; above = above->parentItem()) {
      const QMetaObject& type = *above->metaObject();
      if (const int index = surfaceIndexOf(type); index >= 0) {
        _isOnPaper = type.property(index).read(above).toString() == QLatin1String("paper");
        break;
      }
    }
  }
  return _isOnPaper;
}

namespace {

/// Of `Painted::letGoOfPicturesBelow`.
QList<QPointer<QQuickItem>>& picturelessRoots() {
  static QList<QPointer<QQuickItem>> roots;
  return roots;
}

}  // namespace

void Painted::letGoOfPicturesBelow(QQuickItem& root, bool isLetGo) {
  auto& roots = picturelessRoots();
  roots.removeIf([](const QPointer<QQuickItem>& one) { return !one; });
  if (roots.contains(&root) == isLetGo) return;
  isLetGo ? roots.append(&root) : void(roots.removeAll(&root));
  const auto redraw = [](auto& self, QQuickItem& item) -> void {
    if (auto* painted = qobject_cast<Painted*>(&item)) painted->update();
    for (auto* child : item.childItems()) self(self, *child);
  };
  redraw(redraw, root);
}

namespace {

/// Of `Painted::spring`.
QList<QPointer<QQuickItem>>& springingRoots() {
  static QList<QPointer<QQuickItem>> roots;
  return roots;
}

}  // namespace

void Painted::spring(QQuickItem& root, bool isSpringing) {
  auto& roots = springingRoots();
  roots.removeIf([](const QPointer<QQuickItem>& one) { return !one; });
  if (roots.contains(&root) == isSpringing) return;
  isSpringing ? roots.append(&root) : void(roots.removeAll(&root));
  // Those already shown are filtered anew, as each that sprang is once at rest.
  const auto refilter = [isSpringing](auto& self, QQuickItem& item) -> void {
    if (auto* painted = qobject_cast<Painted*>(&item); painted && (isSpringing || painted->_isSprung))
      painted->update();
    for (auto* child : item.childItems()) self(self, *child);
  };
  refilter(refilter, root);
}

bool Painted::isSpringing() const {
  return std::ranges::any_of(springingRoots(),
                             [this](QQuickItem* root) { return root && (root == this || root->isAncestorOf(this)); });
}

bool Painted::isLetGo() const {
  return std::ranges::any_of(picturelessRoots(),
                             [this](QQuickItem* root) { return root && (root == this || root->isAncestorOf(this)); });
}

void Painted::watchPlace() {
  static QList<QPointer<Painted>> shown;
  [[maybe_unused]] static const auto checking = Stage::beforeDraw().add([] {
    shown.removeIf([](Painted* one) {
      if (!one) return true;
      if (!one->isVisible() || one->_shownPixels.isEmpty()) {
        one->_isWatched = false;
        return true;
      }
      if (one->isCopied(one->_shownPlace, one->_shownPixels) != one->_isCopy) one->update();
      return false;
    });
  });
  if (!std::exchange(_isWatched, true)) shown.append(this);
}

bool Painted::isCopied(const QRectF& place, QSize pixels) const {
  bool isMapped = false;
  const QTransform toScene = itemTransform(nullptr, &isMapped);
  if (!isMapped || toScene.type() > QTransform::TxScale || toScene.m11() <= 0 || toScene.m22() <= 0) return false;
  const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
  const QRectF onScreen = toScene.mapRect(place);
  const auto isWhole = [](qreal pixels) { return std::abs(pixels - std::round(pixels)) < WholePixel; };
  return isWhole(onScreen.x() * ratio) && isWhole(onScreen.y() * ratio) &&
         std::abs(onScreen.width() * ratio - pixels.width()) < WholePixel &&
         std::abs(onScreen.height() * ratio - pixels.height()) < WholePixel;
}

QSGNode* Painted::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // Only a first picture waits: one already shown under a holder that fades out and in stays, so that it is not drawn
  // anew; one whose own opacity falls to nought lets go of its picture below.
  if (!old && isVisible() && isSeeThrough(*this)) {
    paintOnceSeen(*this);
    return nullptr;
  }
  Placed placed;
  if (isVisible() && !_isTransparent && !size().isEmpty() && !isLetGo())
    guarded("drawing", [&] { placed = paint(Stage::pixelScale()); });
  _isCopy = !placed.image.isNull() && isCopied(placed.place, placed.image.size());
  _isSprung = !_isCopy && !placed.image.isNull() && isSpringing();
  const auto filtering = _isCopy || _isSprung ? QSGTexture::Nearest : QSGTexture::Linear;
  // Only where the alike columns are most of it: the renderer lays the rest of a picture faster.
  const bool drawsItself =
      _isSprung && areAlikeColumnsFilled && 2 * (placed.alike.second - placed.alike.first) > placed.image.width();
  if (old && drawsItself != _isSprungNode) {
    Backdrop::notePicture(old, 0);
    delete std::exchange(old, nullptr);
    _node = nullptr;
  }
  if (drawsItself) {
    auto* shown = static_cast<SprungPicture*>(old);
    if (shown && placed.image.cacheKey() == _shownImage && shown->place() == placed.place) return shown;
    if (shown) Backdrop::notePicture(shown, 0);
    delete old;
    _shownImage = placed.image.cacheKey();
    _shownPlace = placed.place;
    _shownPixels = placed.image.size();
    watchPlace();
    auto* node = new SprungPicture(*window(), placed.image, placed.place, placed.alike);
    Backdrop::notePicture(node, _shownImage, placed.place, opaqueInside());
    _node = node;
    _isSprungNode = true;
    return node;
  }
  _isSprungNode = false;
  // The same picture in the same place leaves the node alone, so that the renderer repaints nothing under it.
  auto* shown = static_cast<QSGImageNode*>(old);
  if (shown && !placed.image.isNull() && placed.image.cacheKey() == _shownImage && shown->rect() == placed.place) {
    if (shown->filtering() != filtering) shown->setFiltering(filtering);
    _shownPlace = placed.place;
    return shown;
  }
  if (shown) Backdrop::notePicture(shown, 0);
  _node = nullptr;
  delete old;
  _shownImage = placed.image.cacheKey();
  _shownPlace = placed.place;
  _shownPixels = placed.image.size();
  if (placed.image.isNull()) return nullptr;
  watchPlace();
  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(placed.image));
  node->setOwnsTexture(true);
  node->setFiltering(filtering);
  node->setSourceRect(placed.image.rect());
  node->setRect(placed.place);
  Backdrop::notePicture(node, _shownImage, opaqueInside());
  _node = node;
  return node;
}

void Picture::setSprite(const QString& key) {
  _followsName = false;
  show(key);
}

// In the item rather than in bindings of the layout, which would make a scope in the script engine for every icon.
void Picture::setName(const QString& name) {
  if (name == _name) return;
  _name = name;
  Q_EMIT nameChanged();
  if (_followsName) show(name.isEmpty() || name.contains('/') ? name : "ui/" + name);
}

void Picture::setSize(int size) {
  if (std::exchange(_size, size) == size) return;
  setImplicitSize(size, size);
  Q_EMIT sizeChanged();
}

void Picture::show(const QString& key) {
  if (key == _key) return;
  _key = key;
  guarded("loading a sprite", [&] { _sprite = Sprite::find(key.toStdString()); });
  if (!_sprite && !key.isEmpty()) Console::defect("A layout shows the missing sprite " + key.toStdString());
  if (_size < 0) setImplicitSize(_sprite.size().x, _sprite.size().y);
  update();
  Q_EMIT spriteChanged();
}

Painted::Placed Picture::paint(qreal pixelScale) {
  if (!_sprite || _fill <= 0 || waitsForSight()) return {};
  constexpr Qt::AspectRatioMode modes[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};
  const QSize whole = QSizeF(_sprite.size().x, _sprite.size().y).scaled(size() * pixelScale, modes[_fit]).toSize();
  const QSize pixels = whole.boundedTo((size() * pixelScale).toSize());
  const QSizeF shown = QSizeF(pixels) / pixelScale;
  const QRectF place(QPointF(qRound((width() - shown.width()) / 2), qRound((height() - shown.height()) / 2)), shown);
  const bool isCut = pixels != whole || _radius > 0 || _fill < 1;
  const bool isSteady = _fill >= 1;
  const CutKey key{_sprite.identity(),
                   {qreal(whole.width()), qreal(whole.height()), qreal(pixels.width()), qreal(pixels.height()),
                    qreal(_tint.rgba()), qreal(_isGrey), qreal(_isMirrored), _radius * pixelScale}};
  const bool isKept = isSteady && (isCut || _isMirrored);
  auto& cuts = cutPictures();
  if (isKept) {
    if (const QImage* cached = cuts.object(key)) return {*cached, place};
  }
  auto& budget = RasterBudget::get();
  const bool isCached = isRasterised(_sprite, whole, fromQt(_tint), _isGrey);
  const qint64 area = qint64(whole.width()) * whole.height();
  const int kind = RasterBudget::kindOf(_sprite, area);
  // A fill that moves on a picture already shown is no new picture, and waits for nothing.
  const bool isNew = !isCached || isKept;
  // One that costs more than a frame has is made a band of rows in each frame, and shows once it is whole.
  auto rows = isCached ? std::nullopt : budget.rowsThatFit(_sprite, kind, whole.width(), area);
  if ((rows && *rows <= 0) ||
      (!rows && isNew && !budget.allows(isCached ? 0 : budget.costOf(_sprite, kind) * double(area)))) {
    budget.wait(*this);
    return {};
  }
  if (!isNew && !isCut) return {rasterise(_sprite, whole, fromQt(_tint), _isGrey), place};
  const RasterisingMeter meter;
  QImage image = rows ? rasteriseRows(_sprite, whole, *rows, fromQt(_tint), _isGrey)
                      : rasterise(_sprite, whole, fromQt(_tint), _isGrey);
  if (_isMirrored) image = image.mirrored(true, false);
  if (isCut && !image.isNull()) image = cut(image, pixels, pixelScale);
  const qint64 made = isCached ? 0 : rows ? qint64(whole.width()) * *rows : area;
  budget.spend(meter.cost(made), isNew, _sprite, kind, made);
  if (image.isNull()) {
    budget.wait(*this);
    return {};
  }
  if (isKept) cuts.insert(key, new QImage(image), image.sizeInBytes());
  if (_isSeldom) letGoOnceUnheld(_sprite, whole, fromQt(_tint), _isGrey);
  return {image, place};
}

QImage Picture::cut(const QImage& whole, QSize pixels, qreal pixelScale) const {
  if (pixels.isEmpty()) return {};
  const QPoint offset((pixels.width() - whole.width()) / 2, (pixels.height() - whole.height()) / 2);
  if (_radius <= 0 && _fill >= 1) return whole.copy({-offset, pixels});  // keeps an opaque picture opaque
  QImage image = blankImage(pixels);
  const QRectF all = image.rect();
  QPainterPath shape = rounded(all, _radius * pixelScale);
  if (_fill < 1) {
    QPainterPath filled(all.center());
    const qreal reach = all.width() + all.height();
    if (_fillMode == Rightwards) filled.addRect(0, 0, all.width() * _fill, all.height());
    if (_fillMode == Upwards) filled.addRect(0, all.height() * (1 - _fill), all.width(), all.height());
    if (_fillMode == Clockwise) filled.arcTo(all.adjusted(-reach, -reach, reach, reach), 90, -360 * _fill);
    shape &= filled;
  }
  paintOn(image, [&](QPainter& painter) {
    painter.setBrushOrigin(offset);
    painter.fillPath(shape, whole);
  });
  return image;
}

namespace {

constexpr auto AlikeText = "alike";

/// The columns of `image` about its middle, from the first to before the second, in which each row is of one colour,
/// as in the middle of a plate drawn whole; none where the middle one differs from its neighbours.
std::pair<int, int> alikeColumns(const QImage& image) {
  const int middle = image.width() / 2;
  int from = 0;
  int to = image.width();
  for (int y = 0; y < image.height() && to - from > 1; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int left = middle;
    while (left > from && row[left - 1] == row[middle]) --left;
    int right = middle + 1;
    while (right < to && row[right] == row[middle]) ++right;
    from = left;
    to = right;
  }
  return to - from > 1 ? std::pair(from, to) : std::pair(0, 0);
}

/// What a plate of these looks draws on a picture of `pixels`, for a picture kept from one run to the next: plates of
/// new heights cost a page or a popup a millisecond or two in every run.
std::optional<std::string> recipeOfPlate(std::string_view kind, const QList<qreal>& looks, QSize pixels) {
  std::string told = fmt::format("{} {}x{}", kind, pixels.width(), pixels.height());
  for (const qreal look : looks) told += fmt::format(" {}", look);
  return told;
}

/// Of a plate's picture, which carries them with it.
std::pair<int, int> alikeColumnsOf(const QImage& image) {
  const QStringList alike = image.text(AlikeText).split(',');
  return alike.size() == 2 ? std::pair(alike[0].toInt(), alike[1].toInt()) : std::pair(0, 0);
}

}  // namespace

Painted::Placed Plate::paint(qreal pixelScale) {
  using Key = QList<qreal>;
  auto& cache = platePictures();
  const QSize pixels = (size() * pixelScale).toSize();
  if (pixels.isEmpty()) return {};
  const QRectF place(QPointF(), QSizeF(pixels) / pixelScale);
  const Key key{width(),
                height(),
                pixelScale,
                qreal(_color.rgba()),
                qreal(_relief),
                _radius,
                _outlineWidth,
                qreal(_rim.rgba()),
                _rimWidth,
                qreal(_outline.rgba()),
                _lip,
                qreal(_hasGloss),
                qreal(_endColor.isValid() ? _endColor.rgba() : 0),
                qreal(_endColor.isValid())};
  // The columns between the sides of a widened one are its middle column.
  const bool isWidened = widens(pixels);
  if (const QImage* cached = cache.object(key))
    return {*cached, place, isWidened ? std::pair(sideWidth(), pixels.width() - sideWidth()) : alikeColumnsOf(*cached)};
  if (!isWidened) {
    QImage image = keptPicture(
        pixels, [&] { return recipeOfPlate("plate", key, pixels); },
        [&](QImage& drawn) {
          paintOn(drawn, [&](QPainter& painter) {
            painter.scale(pixels.width() / width(), pixels.height() / height());
            draw(painter, boundingRect());
          });
        });
    // One drawn whole, at a scale at which it is not widened, has its middle columns alike all the same, unless its
    // colours change across; they are found once, for a large one, whose springing they make cheaper.
    constexpr qint64 LargePlate = 256 * 256;
    const bool isAcross = _endColor.isValid() && _endColor != _color;
    std::pair alike(0, 0);
    if (!isAcross && qint64(pixels.width()) * pixels.height() >= LargePlate) {
      alike = alikeColumns(image);
      image.setText(AlikeText, QStringLiteral("%1,%2").arg(alike.first).arg(alike.second));
    }
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return {image, place, alike};
  }
  // Its sides, with one column between them that stands for all the others.
  const int side = sideWidth();
  auto& narrows = narrowPlatePictures();
  const Key narrowKey = key.sliced(1);  // all but the width
  QImage narrow;
  if (const QImage* kept = narrows.object(narrowKey)) {
    narrow = *kept;
  } else {
    const QSize narrowPixels(2 * side + 1, pixels.height());
    narrow = keptPicture(
        narrowPixels, [&] { return recipeOfPlate("narrow plate", narrowKey, narrowPixels); },
        [&](QImage& drawn) {
          paintOn(drawn, [&](QPainter& painter) {
            painter.scale(1, pixels.height() / height());
            draw(painter, QRectF(0, 0, drawn.width(), height()));
          });
        });
    narrows.insert(narrowKey, new QImage(narrow), narrow.sizeInBytes());
  }
  // Every pixel is written, so it needs no clearing first.
  QImage image(pixels, narrow.format());
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(narrow.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::copy_n(from, side, to);
    std::fill(to + side, to + pixels.width() - side, from[side]);
    std::copy_n(from + side + 1, side, to + pixels.width() - side);
  }
  cache.insert(key, new QImage(image), image.sizeInBytes());
  return {image, place, std::pair(side, pixels.width() - side)};
}

namespace {

bool arePlatesWidened = true;

}  // namespace

void widenPlates(bool isWidened) { arePlatesWidened = isWidened; }

void fillAlikeColumns(bool isFilled) { areAlikeColumnsFilled = isFilled; }

QRectF Plate::opaqueInside() const {
  const auto isOpaque = [](const QColor& color, qreal width) { return width <= 0 || color.alpha() == 255; };
  if (!isOpaque(_color, 1) || !isOpaque(_outline, _outlineWidth) || !isOpaque(_rim, _rimWidth) ||
      !isOpaque(_endColor.isValid() ? _endColor : _color, 1))
    return {};
  // Each layer is laid over the one before it in place, so the inside of an opaque one is opaque; the rounded corners
  // and the antialiased edges lie within its sides.
  const qreal side = sideWidth();
  return boundingRect().adjusted(side, side, -side, -side);
}

int Plate::sideWidth() const {
  // The curve of each layer ends as far in as the outer one's, since each is inset by as much as its radius shrinks;
  // the straight sides of the inner layers lie further in where the radius is smaller than the insets. The rim's
  // gradient and the gloss run downwards only. Two pixels more for the antialiasing and the rounding.
  constexpr qreal GlossInset = 3;
  return int(std::ceil(std::max(_radius, _outlineWidth + _rimWidth + GlossInset))) + 2;
}

bool Plate::widens(QSize pixels) const {
  // At its own width, each layer's picture is the same moved by whole pixels; narrow, no layer's radius is cut down
  // by the width, since the narrow one is wider than the outer radius twice.
  const bool isAcross = _endColor.isValid() && _endColor != _color;
  return arePlatesWidened && !isAcross && pixels.width() == width() && pixels.width() > 2 * sideWidth() + 1;
}

void Plate::draw(QPainter& painter, QRectF rect) const {
  qreal radius = _radius;
  const auto shrink = [&](qreal by) {
    rect.adjust(by, by, -by, -by);
    radius -= by;
  };
  // Each layer replaces what is under it, so that a translucent face does not show the outline's colour.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (_outlineWidth > 0) painter.fillPath(rounded(rect, radius), _outline);
  shrink(_outlineWidth);
  if (_lip > 0) painter.fillPath(rounded(rect, radius), (_rimWidth > 0 ? _rim : _color).darker(150));
  rect.adjust(0, 0, 0, -_lip);
  if (_rimWidth > 0) painter.fillPath(rounded(rect, radius), downwards(rect, _rim.lighter(118), _rim.darker(112)));
  shrink(_rimWidth);
  const int half = _relief / 2;
  if (_endColor.isValid() && _endColor != _color) {
    // A gradient across, lit from above by the same relief.
    QLinearGradient across(rect.topLeft(), rect.topRight());
    across.setStops({{0, _color}, {1, _endColor}});
    painter.fillPath(rounded(rect, radius), across);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    const int shade = std::clamp(std::abs(half) * 2, 0, 255);
    const QColor light(255, 255, 255, shade), dark(0, 0, 0, shade);
    painter.fillPath(rounded(rect, radius), half >= 0 ? downwards(rect, light, dark) : downwards(rect, dark, light));
  } else {
    painter.fillPath(rounded(rect, radius), downwards(rect, _color.lighter(100 + half), _color.darker(100 + half)));
  }
  if (!_hasGloss) return;
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  shrink(std::min(3.0, rect.height() / 8));
  const QColor clear(255, 255, 255, 0);
  const QRectF upper(rect.topLeft(), QSizeF(rect.width(), rect.height() * 0.6));
  painter.fillPath(rounded(rect, radius), downwards(upper, QColor(255, 255, 255, 80), clear));
}

}  // namespace engine::qt
