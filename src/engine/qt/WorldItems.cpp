#include "engine/qt/WorldItems.h"

#include "engine/animation/Pose.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/qt/Convert.h"
#include "engine/qt/LayoutItem.h"
#include "engine/qt/PainterCanvas.h"
#include "engine/qt/Raster.h"
#include "engine/qt/Stage.h"
#include "engine/world/Camera.h"

namespace engine::qt {
namespace {

constexpr QRgb SkyColor = 0x1b2550;
/// How far a figure may reach out of its item, as a share of the item's size.
constexpr qreal Overhang = 0.3;
constexpr float PortraitSize = 128;

Affine scaling(qreal factor) { return Affine::from({}, 0, Vec2{1, 1} * static_cast<float>(factor)); }

/// Puts the point `focus` of a figure at `place`, with y turned down.
Affine looking(Vec2 focus, Vec2 place, float zoom) {
  return Affine::from(place, 0, {zoom, -zoom}) * Affine{.tx = -focus.x, .ty = -focus.y};
}

/// Whether `cover` is visible and not faded, up to the canvas.
bool isSolid(const WorldCover& cover, const QQuickItem& canvas) {
  const QQuickItem* item = cover.isVisible() ? &cover : nullptr;
  while (item && item != &canvas && item->opacity() == 1) item = item->parentItem();
  return item == &canvas;
}

/// From the scene's root down to `item`.
std::vector<const QQuickItem*> lineage(const QQuickItem& item) {
  std::vector<const QQuickItem*> line;
  for (const QQuickItem* above = &item; above; above = above->parentItem()) line.push_back(above);
  std::ranges::reverse(line);
  return line;
}

/// Whether `lower` is drawn before `upper`, which is neither inside it nor holds it: siblings go by z, then in order.
bool isDrawnBefore(const QQuickItem& lower, const QQuickItem& upper) {
  const auto lowerLine = lineage(lower);
  const auto upperLine = lineage(upper);
  const auto [lowerBranch, upperBranch] = std::ranges::mismatch(lowerLine, upperLine);
  if (lowerBranch == lowerLine.end() || upperBranch == upperLine.end() || lowerBranch == lowerLine.begin())
    return false;
  if ((*lowerBranch)->z() != (*upperBranch)->z()) return (*lowerBranch)->z() < (*upperBranch)->z();
  const QList<QQuickItem*> siblings = (*std::prev(lowerBranch))->childItems();
  return siblings.indexOf(*lowerBranch) < siblings.indexOf(*upperBranch);
}

/// Tells what a drawing draws, as a text of every sprite that it draws and how, for a picture that is kept from one run
/// to the next: unless a sprite is painted by code, which cannot be told.
class Recipe final : public Canvas {
 public:
  /// Of plain numbers, with no padding.
  template <class Value>
  void note(const Value& value) {
    _text.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void draw(const Sprite& sprite, const Pen& pen, float fill) override {
    const Drawing& drawing = sprite.drawing();
    _isTold = _isTold && !drawing.paint;
    note(std::array{drawing.size, drawing.corner});
    for (const auto& layer : drawing.layers) {
      note(layer.size());
      _text += layer;
    }
    note(drawing.layers.size());
    // Field by field, since the padding of a whole pen is not the same in every one.
    note(pen.transform);
    note(pen.tint);
    note(std::pair(pen.flash, float(pen.glows)));
    note(fill);
  }
  void write(const std::string&, const TextStyle&, const Pen&) override { _isTold = false; }

  std::optional<std::string> text() && {
    if (!_isTold) return std::nullopt;
    return std::move(_text);
  }

 private:
  std::string _text;
  bool _isTold = true;
};

/// The sprite "figure" or "figure@animation": the face, or all of it, halfway through the animation.
std::optional<Drawing> portraitOf(const std::string& name, bool isWhole) {
  const auto at = name.find('@');
  const auto figure = at == name.npos ? Figure::findAtRest(name) : Figure::find(name.substr(0, at));
  if (!figure) return std::nullopt;
  const auto animation = at == name.npos ? nullptr : figure->animation(name.substr(at + 1));
  // Poses the figure for a picture of `pixelsPerUnit` of the portrait's units, and draws it with `drawWith(pose, pen,
  // scale)`, where its parts are rasterised at `scale`.
  const auto pose = [=](qreal pixelsPerUnit, const auto& drawWith) {
    Pose pose(*figure);
    if (animation) pose.apply(*animation, animation->length / 2);
    const int face = isWhole ? -1 : figure->boneIndex("thumbnail");
    const Vec2 focus = face < 0 ? Vec2{0, figure->size.y * figure->scale / 2} : pose.boneTransforms()[face].apply({});
    const float span =
        (face < 0 ? 1.25f * std::max(figure->size.x, figure->size.y) : figure->portraitSpan) * figure->scale;
    const Affine toDevice =
        scaling(pixelsPerUnit) * looking(focus, Vec2{1, 1} * (PortraitSize / 2), PortraitSize / span);
    // Its parts are rasterised at the nearest of a few scales an octave, where portraits of a figure at sizes that
    // differ by a little share them, rather than at exactly the portrait's own scale.
    constexpr float StepsPerOctave = 4;
    const float scale = std::exp2(std::round(std::log2(toDevice.a * figure->scale) * StepsPerOctave) / StepsPerOctave);
    drawWith(pose, Pen{toDevice}, scale);
  };
  const auto paint = [=](Surface& surface) {
    pose(surface.painter.transform().m11(), [&](const Pose& posed, const Pen& pen, float scale) {
      PainterCanvas canvas(surface.painter, scale);
      posed.draw(canvas, pen);
    });
  };
  // As `drawRows` scales the painter for a picture of `pixels`.
  const auto recipe = [=](Vec2 pixels) {
    Recipe told;
    told.note(pixels);
    pose(pixels.x / PortraitSize, [&](const Pose& posed, const Pen& pen, float scale) {
      told.note(scale);
      posed.draw(told, pen);
    });
    return std::move(told).text();
  };
  return Drawing{.size = {PortraitSize, PortraitSize}, .paint = paint, .recipe = recipe};
}

const bool providesPortraits = [] {
  Sprite::provide("portrait", [](const std::string& name) { return portraitOf(name, false); });
  Sprite::provide("figure", [](const std::string& name) { return portraitOf(name, true); });
  return true;
}();

/// The figures of the skeletons that a view shows, its own among them: what it shows, as far as a picture of it that
/// is still being made may be stood for by the last one.
std::vector<Ref<Figure>> figuresIn(const ui::FigureView& shown) {
  std::vector<Ref<Figure>> figures;
  for (const Skeleton* skeleton : shown.stage().getAllInChildren<Skeleton>()) {
    if (skeleton->object().isActiveInHierarchy() && skeleton->figure()) figures.push_back(skeleton->figure());
  }
  return figures;
}

}  // namespace

WorldItem::WorldItem(QQuickItem& canvas) {
  setParentItem(&canvas);
  setSize(canvas.size());
  setZ(-1);
  Stage::beforeDraw().add([this] {
    setHeight(WorldCover::openHeight(*parentItem()));
    setVisible(Camera::isAnyLive() && height() > 0);
    if (isVisible()) update();
  });
}

int WorldItem::heldRows(QSize pixels) const {
  if (!Frame::hasBuiltScreen() || _isHeld || _picture.isNull() || _lastPaintedFrame < Clock::frame() - 1) return 0;
  return _picture.width() == pixels.width() ? std::min(_picture.height(), pixels.height()) : 0;
}

Painted::Placed WorldItem::paint(qreal pixelScale) {
  const QSize pixels = (size() * pixelScale).toSize();
  const QRectF place(QPointF(), QSizeF(pixels) / pixelScale);
  // A screen that opens often uncovers or covers some of the world: the rows that the frame before drew stand as it
  // drew them, and only those that it did not draw are painted.
  const int held = heldRows(pixels);
  _isHeld = held > 0;
  if (_isHeld && _picture.size() == pixels) return {_shown, place};
  if (!_isHeld) _lastPaintedFrame = Clock::frame();
  // The texture that read the retired picture was replaced in the frame after it was retired.
  _retired = {};
  if (_picture.size() != pixels) {
    _retired = std::exchange(_picture, QImage(pixels, QImage::Format_RGB32));
    if (held > 0) std::copy_n(_retired.constBits(), qsizetype(held) * _retired.bytesPerLine(), _picture.bits());
  }
  // A stand-in of its own for each frame, so that the screen takes it for a new picture and draws it again.
  _shown = QImage(_picture.bits(), pixels.width(), pixels.height(), _picture.bytesPerLine(), _picture.format());
  if (held == pixels.height()) return {_shown, place};
  QImage below(_picture.bits() + qsizetype(held) * _picture.bytesPerLine(), pixels.width(), pixels.height() - held,
               _picture.bytesPerLine(), _picture.format());
  paintOn(below, [&](QPainter& painter) {
    const auto processorTime = [] {
      timespec time{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
      return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
    };
    const double began = processorTime();
    {
      PainterCanvas canvas(painter, pixelScale, QColor(SkyColor));
      canvas.paintsTheWorld();
      Camera::drawAll(canvas, Affine{.ty = -static_cast<float>(held)} * scaling(pixelScale));
    }
    noteWorldCost(processorTime() - began);
  });
  noteWorldPainted();
  return {_shown, place};
}

qreal WorldCover::openHeight(const QQuickItem& canvas) {
  qreal height = canvas.height();
  for (const WorldCover* cover : all) {
    if (isSolid(*cover, canvas)) height = std::min(height, std::ceil(cover->mapToItem(&canvas, {}).y()));
  }
  return std::max(height, 0.0);
}

bool WorldCover::hides(const QQuickItem& item, const QRectF& area) {
  const QQuickItem& canvas = Stage::instance().canvas();
  const qreal top = item.mapRectToItem(&canvas, area).top();
  return std::ranges::any_of(all, [&](const WorldCover* cover) {
    return isSolid(*cover, canvas) && cover->mapToItem(&canvas, {}).y() <= top && isDrawnBefore(item, *cover);
  });
}

Diorama::Diorama() {
  connect(this, &Diorama::contentChanged, [this] { _isContentStale = true; });
  Stage::beforeDraw().add(this, &Diorama::refresh);
}

ui::FigureView Diorama::view() const {
  const LayoutItem* item = LayoutItem::of(this);
  return item ? ui::FigureView(ui::Node(item->object())) : ui::FigureView();
}

void Diorama::refresh() {
  const ui::FigureView shown = isVisible() ? view() : ui::FigureView();
  if (!shown) return;
  // Beside the screen, as the next page of a carousel is, or under an opaque page, its picture would be drawn every
  // frame for nobody; it is drawn again once it is in sight.
  if (isInSight() && !WorldCover::hides(*this, paintedArea())) update();
  const bool wasSetByCode = !std::exchange(_wasShown, true) && shown.skeleton().figure();
  if (!std::exchange(_isContentStale, false)) return;
  _isChanged = true;
  const auto figure = _figure.toStdString();
  const auto prefab = _prefab.toStdString();
  if (!figure.empty() && !wasSetByCode && !shown.set(figure, _animation.toStdString()))
    Console::defect("Missing figure " + figure);
  if (!prefab.empty() && !shown.setPrefab(prefab)) Console::defect("Missing prefab " + prefab);
}

/// From the stage's units to the item's pixels.
Affine Diorama::placement(const ui::FigureView& shown) const {
  const Skeleton& skeleton = shown.skeleton();
  const Vec2 extent = fromQt(QPointF(width(), height()));
  const float natural =
      _fits && skeleton.figure() ? std::min(extent.x / skeleton.size().x, extent.y / skeleton.size().y) : PixelsPerUnit;
  const float zoom = natural * static_cast<float>(_zoom);
  const Affine facing{.a = _isMirrored ? -1.f : 1.f};
  // At rest, or the picture would sway against the animation.
  const int bone = skeleton.figure() ? skeleton.figure()->boneIndex(_centerBone.toStdString()) : -1;
  if (bone < 0) return looking({}, {extent.x / 2, extent.y * static_cast<float>(_ground)}, zoom) * facing;
  const Vec2 focus =
      Pose(*skeleton.figure()).boneTransforms()[bone].apply({}) * (shown.stage().scale.y / PixelsPerUnit);
  return looking(facing.apply(focus), extent / 2, zoom) * facing;
}

QRectF Diorama::paintedArea() const {
  const qreal margin = clip() ? 0 : std::round(std::max(width(), height()) * Overhang);
  return boundingRect().adjusted(-margin, -margin, margin, margin);
}

void Diorama::itemChange(ItemChange change, const ItemChangeData& data) {
  Painted::itemChange(change, data);
  if (change != ItemVisibleHasChanged || data.boolValue) return;
  _lastWhole = {};
  _isRasterising = false;
}

bool Diorama::isInSight() const {
  const QQuickItem& canvas = Stage::instance().canvas();
  return mapRectToItem(&canvas, paintedArea()).intersects(canvas.boundingRect());
}

void Diorama::invalidate() {
  _isChanged = true;
  Painted::invalidate();
}

bool Diorama::isHeld(const std::vector<Ref<Figure>>& figures, qreal pixelScale) const {
  return Frame::hasBuiltScreen() && !_wasHeld && !_isChanged && _lastWhole.frame >= Clock::frame() - 1 &&
         _lastWhole.figures == figures && _lastWhole.size == size() && _lastWhole.pixelScale == pixelScale;
}

Painted::Placed Diorama::paint(qreal pixelScale) {
  const ui::FigureView shown = view();
  _isRasterising = false;
  if (!shown || !isInSight()) return {};
  // As the world does, a figure that the frame before drew whole shows as it drew it in the frame that draws a new
  // screen, once: it moves on in the next.
  const std::vector<Ref<Figure>> figures = figuresIn(shown);
  _wasHeld = isHeld(figures, pixelScale);
  if (_wasHeld) return _lastWhole.placed;
  // In the item's pixels. Each pixel of the picture is cleared, handed over and laid on the screen in every frame, so
  // the picture is no larger than what the figure covers in it.
  const Pen pen{scaling(pixelScale) * placement(shown), fromQt(_tint)};
  const QRectF allowed = paintedArea();
  QRect area = QRectF(allowed.topLeft() * pixelScale, allowed.size() * pixelScale).toAlignedRect();
  Reach reach;
  drawTree(shown.stage(), reach, pen);
  if (const auto reached = reach.area()) area &= *reached;
  if (area.isEmpty()) return {};
  QImage image = blankImage(area.size());
  const QRectF place(QPointF(area.topLeft()) / pixelScale, QSizeF(area.size()) / pixelScale);
  const Affine inset{.tx = static_cast<float>(-area.x()), .ty = static_cast<float>(-area.y())};
  const double allowance = rasterisingLeft();
  bool isWhole = true;
  double rasterising = 0;
  paintOn(image, [&](QPainter& painter) {
    PainterCanvas canvas(painter, pixelScale);
    canvas.limitRasterising(allowance);
    drawTree(shown.stage(), canvas, {inset * pen.transform, pen.tint});
    isWhole = canvas.isWhole();
    rasterising = canvas.rasterisingTime();
  });
  // A large figure's parts take tens of milliseconds to rasterise, which are spread over frames as other pictures'
  // are. Until the last is done, it shows as it last did whole, if that showed the same figures, or not at all: a
  // prefab that takes the place of another, as one hero's illustration takes another's, is not stood for by it.
  spendRasterising(rasterising, isWhole ? nullptr : this);
  _isRasterising = !isWhole;
  if (isWhole) {
    _lastWhole = {{image, place}, figures, size(), pixelScale, Clock::frame()};
    _isChanged = false;
    return {image, place};
  }
  return _lastWhole.figures == figures ? _lastWhole.placed : Placed{};
}

}  // namespace engine::qt
