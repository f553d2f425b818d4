#include "engine/qt/Backdrop.h"

#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <bit>
#include <optional>
#include <span>
#include <vector>

namespace engine::qt {
namespace {

int64_t darkened = 0;

/// A fill of one colour, drawn by the renderer's painter as a plain fill is. In the first frame of a backdrop it may
/// instead hold pieces of itself that together cover what it covers: those over what is unchanged since the frame
/// before say that they are opaque, so that the renderer draws nothing under them, and darken what that frame left in
/// the picture; the others are drawn over what the renderer draws anew under them.
class Dim final : public QSGRenderNode {
 public:
  Dim(QQuickWindow& window, const QRectF& rect, const QColor& color) : _window(window), _rect(rect), _color(color) {}

  void render(const RenderState* state) override {
    if (_isSplit || _isHidden) return;
    auto* painter = static_cast<QPainter*>(
        _window.rendererInterface()->getResource(&_window, QSGRendererInterface::PainterResource));
    if (!painter) return;
    painter->save();
    if (const QRegion* clip = state->clipRegion()) painter->setClipRegion(*clip);
    // A piece is the whole fill cut to its pixels, so that the pieces together cover the very pixels that it does.
    if (!_piece.isEmpty()) painter->setClipRect(_piece, Qt::IntersectClip);
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // As the renderer fills a plain rectangle: over whole units, without antialiasing, which on a screen that is not of
    // the design's size would otherwise blend the edges a shade.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(QRectF(_rect.toAlignedRect()), QBrush(_color));
    painter->restore();
  }
  RenderingFlags flags() const override {
    return _isInPlace ? BoundedRectRendering | OpaqueRendering : BoundedRectRendering;
  }
  QRectF rect() const override { return _isSplit ? QRectF() : _piece.isEmpty() ? _rect : _pieceRect; }

  const QRectF& area() const { return _rect; }
  const QColor& color() const { return _color; }
  bool isSplit() const { return _isSplit; }
  /// Becomes the pieces that cover `whole`, its pixels on the screen, which `toScreen` maps it to: opaque over all but
  /// `changed`, where the renderer draws anew what lies under it, and nothing at all where an opaque picture drawn
  /// after it `hides` it, such as the middle of a popup's frame.
  void split(const QTransform& toScreen, const QRect& whole, const QRegion& changed, const QRegion& hidden) {
    _isSplit = true;
    const QTransform fromScreen = toScreen.inverted();
    const auto add = [&](const QRect& piece, bool isInPlace, bool isHidden) {
      auto* dim = new Dim(_window, _rect, _color);
      dim->_piece = piece;
      dim->_pieceRect = fromScreen.mapRect(QRectF(piece));
      dim->_isInPlace = isInPlace;
      dim->_isHidden = isHidden;
      appendChildNode(dim);
    };
    for (const QRect& piece : QRegion(whole).subtracted(changed).subtracted(hidden)) add(piece, true, false);
    for (const QRect& piece : changed.subtracted(hidden)) add(piece, false, false);
    for (const QRect& piece : hidden.intersected(whole)) add(piece, true, true);
    markDirty(DirtyMaterial);
  }

 private:
  QQuickWindow& _window;
  QRectF _rect;
  QColor _color;
  QRect _piece;             // in the screen's pixels; none for the whole
  QRectF _pieceRect;        // the same in its own
  bool _isInPlace = false;  // opaque to the renderer
  bool _isHidden = false;   // drawing nothing
  bool _isSplit = false;
};

/// Those made since the scene was last synchronised, with their items.
QList<std::pair<Dim*, QPointer<Backdrop>>>& newDims() {
  static QList<std::pair<Dim*, QPointer<Backdrop>>> dims;
  return dims;
}

/// Of `Backdrop::notePicture`: as many as the painted items that show a picture.
struct Shown {
  qint64 picture = 0;
  QRectF opaqueInside;
  QRectF place;  // of a node that draws a picture itself
};
QHash<const QSGNode*, Shown>& pictures() {
  static QHash<const QSGNode*, Shown> shown;
  return shown;
}

/// The pixels that lie wholly inside `rect`, but for one all round.
QRect pixelsWithin(const QRectF& rect) {
  const int left = int(std::ceil(rect.left())) + 1;
  const int top = int(std::ceil(rect.top())) + 1;
  const int right = int(std::floor(rect.right())) - 1;
  const int bottom = int(std::floor(rect.bottom())) - 1;
  return right > left && bottom > top ? QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) : QRect();
}

/// What a scene, or the part of it drawn before a node, draws: each picture and fill in the order drawn, with a hash of
/// its looks and of all that places it (the moves, clips and opacities above it, and not what merely holds it, so that
/// the new items that hold a popup change nothing under it), and where it lands on the screen. It is not known where a
/// part is of a kind whose looks cannot be read, such as a fill of Qt's own.
struct Scene {
  struct Part {
    const QSGNode* node = nullptr;
    uint64_t looks = 0;
    QRect area;          // in the screen's pixels, with one around it for the rounding
    QRect opaqueInside;  // of those pixels, what it covers with opaque ones for certain
  };
  /// Where the walk met one of the nodes that it was asked to mark: what it drew before the node, and what places it.
  struct Mark {
    const QSGNode* node = nullptr;
    size_t partsBefore = 0;
    QTransform toScreen;
  };
  std::vector<Part> parts;
  std::vector<Mark> marks;  // as asked for, in the order met, of those met while it was known
  bool isKnown = true;
};

qint64 area(const QRegion& region) {
  qint64 pixels = 0;
  for (const QRect& rect : region) pixels += qint64(rect.width()) * rect.height();
  return pixels;
}

void mix(uint64_t& hash, uint64_t value) { hash = (hash ^ value) * 1099511628211ULL; }
void mix(uint64_t& hash, double value) { mix(hash, std::bit_cast<uint64_t>(value)); }
void mix(uint64_t& hash, const QRectF& rect) {
  for (const double value : {rect.x(), rect.y(), rect.width(), rect.height()}) mix(hash, value);
}

/// All that places a part: where the moves above it put it on the screen, what the clips above it leave of the screen,
/// and how opaque the opacities above it leave it.
struct Placing {
  QTransform toScreen;
  QRect clip;  // none while nothing clips
  qreal opacity = 1;
};

/// Of what `node` holds, marking where it meets each of `marked`. Walked in a frame in which a backdrop comes, so it
/// reads each part once.
void survey(const QSGNode& node, const Placing& placing, Scene& scene, const QList<const QSGNode*>& marked = {}) {
  for (const QSGNode* child = node.firstChild(); child && scene.isKnown; child = child->nextSibling()) {
    if (marked.contains(child)) scene.marks.push_back({child, scene.parts.size(), placing.toScreen});
    // The renderer passes over what is hidden, as below an opacity of nought.
    if (child->isSubtreeBlocked()) continue;
    Placing placed = placing;
    const auto note = [&](uint64_t looks, const QRectF& rect, const QRectF& opaqueInside = {}) {
      const QTransform& toScreen = placed.toScreen;
      for (const qreal value : {toScreen.m11(), toScreen.m12(), toScreen.m21(), toScreen.m22(), toScreen.dx(),
                                toScreen.dy(), placed.opacity})
        mix(looks, double(value));
      mix(looks, QRectF(placed.clip));
      QRect area = toScreen.mapRect(rect).toAlignedRect().adjusted(-1, -1, 1, 1);
      if (!placed.clip.isNull()) area &= placed.clip;
      // Laid unturned and unfaded, an opaque picture hides what is under it but for its rounded edges.
      QRect inside;
      if (!opaqueInside.isEmpty() && placed.opacity >= 1 && toScreen.type() <= QTransform::TxScale &&
          toScreen.m11() > 0 && toScreen.m22() > 0) {
        inside = pixelsWithin(toScreen.mapRect(opaqueInside & rect));
        if (!placed.clip.isNull()) inside &= placed.clip;
      }
      scene.parts.push_back({child, looks, area, inside});
    };
    switch (child->type()) {
      case QSGNode::TransformNodeType:
        placed.toScreen = static_cast<const QSGTransformNode*>(child)->matrix().toTransform() * placing.toScreen;
        break;
      case QSGNode::ClipNodeType: {
        const auto* clip = static_cast<const QSGClipNode*>(child);
        scene.isKnown = clip->isRectangular();
        const QRect area = placed.toScreen.mapRect(clip->clipRect()).toAlignedRect();
        placed.clip = placed.clip.isNull() ? area : placed.clip & area;
        break;
      }
      case QSGNode::OpacityNodeType:
        placed.opacity *= static_cast<const QSGOpacityNode*>(child)->opacity();
        break;
      case QSGNode::GeometryNodeType: {
        const auto picture = pictures().constFind(child);
        scene.isKnown = picture != pictures().constEnd();
        if (!scene.isKnown) break;
        const auto* image = static_cast<const QSGImageNode*>(child);
        uint64_t looks = 14695981039346656037ULL;
        mix(looks, uint64_t(picture->picture));
        mix(looks, image->rect());
        mix(looks, image->sourceRect());
        mix(looks, uint64_t(image->filtering()));
        note(looks, image->rect(), picture->opaqueInside);
        break;
      }
      case QSGNode::RenderNodeType: {
        if (const auto picture = pictures().constFind(child); picture != pictures().constEnd()) {
          uint64_t looks = 14695981039346656037ULL;
          mix(looks, uint64_t(picture->picture));
          mix(looks, picture->place);
          note(looks, picture->place, picture->opaqueInside);
          break;
        }
        const auto* dim = dynamic_cast<const Dim*>(child);
        scene.isKnown = dim != nullptr;
        if (!scene.isKnown) break;
        uint64_t looks = 14695981039346656037ULL;
        mix(looks, uint64_t(dim->color().rgba()));
        mix(looks, dim->area());
        note(looks, dim->area());
        // Its pieces draw what it would.
        if (dim->isSplit()) continue;
        break;
      }
      default:
        break;
    }
    survey(*child, placed, scene, marked);
  }
}

/// Of the whole scene as the frame before drew it, surveyed as the next is synchronised and only when a backdrop may
/// come in it; unknown otherwise.
Scene& frameBefore() {
  static Scene scene{.isKnown = false};
  return scene;
}

/// Whether the picture on screen holds the frame drawn last.
bool isFrameBeforeShown = false;

/// The nodes of painted items destroyed since the last synchronising, which stay in the scene as the frame before drew
/// them until the next synchronising takes them away: forgotten once that frame has been surveyed.
QList<const QSGNode*>& leavingPictures() {
  static QList<const QSGNode*> nodes;
  return nodes;
}

/// Every backdrop alive.
QList<Backdrop*>& backdrops() {
  static QList<Backdrop*> all;
  return all;
}

const QSGNode* sceneRoot(const SceneAnchor& anchor) {
  const QSGNode* root = anchor.node();
  while (root && root->parent()) root = root->parent();
  return root && root->type() == QSGNode::RootNodeType ? root : nullptr;
}

/// Where what lies under a new backdrop, `under`, differs from what the frame before drew, `before`: the places of the
/// parts that are new, changed or gone, before and now. None when they are drawn in another order.
std::optional<QRegion> changesSince(const Scene& before, std::span<const Scene::Part> under) {
  QHash<const QSGNode*, qsizetype> was;
  was.reserve(qsizetype(before.parts.size()));
  for (qsizetype i = 0; i < qsizetype(before.parts.size()); ++i) was.insert(before.parts[size_t(i)].node, i);
  std::vector<bool> isKept(before.parts.size());
  QRegion changed;
  qsizetype last = -1;
  for (const auto& part : under) {
    const auto found = was.constFind(part.node);
    if (found == was.constEnd()) {
      changed += part.area;
      continue;
    }
    if (*found < last) return std::nullopt;
    last = *found;
    const auto& old = before.parts[size_t(*found)];
    isKept[size_t(*found)] = true;
    if (old.looks != part.looks) changed += part.area | old.area;
  }
  for (size_t i = 0; i < before.parts.size(); ++i) {
    if (!isKept[i]) changed += before.parts[i].area;
  }
  return changed;
}

}  // namespace

Backdrop::Backdrop() {
  setFlag(ItemHasContents);
  backdrops().append(this);
}

Backdrop::~Backdrop() { backdrops().removeOne(this); }

bool Backdrop::mayComeNext() const { return !_isShown && isVisible() && window() && !size().isEmpty(); }

void Backdrop::setColor(const QColor& color) {
  if (std::exchange(_color, color) == color) return;
  update();
  Q_EMIT colorChanged();
}

void Backdrop::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) update();
}

void Backdrop::forgetFrameBefore() { isFrameBeforeShown = false; }

int64_t Backdrop::framesDarkened() { return darkened; }

void Backdrop::notePicture(const QSGNode* node, qint64 picture, const QRectF& opaqueInside) {
  picture ? void(pictures()[node] = {picture, opaqueInside}) : void(pictures().remove(node));
}

void Backdrop::notePictureLeaving(const QSGNode* node) { leavingPictures().append(node); }

void Backdrop::notePicture(const QSGRenderNode* node, qint64 picture, const QRectF& place, const QRectF& opaqueInside) {
  pictures()[node] = {picture, opaqueInside, place};
}

QSGNode* Backdrop::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* shown = static_cast<Dim*>(old);
  // One that darkened the frame before is opaque to the renderer, which then would draw nothing new under it: from
  // its second frame on it is a plain fill.
  if (shown && !shown->isSplit() && shown->area() == boundingRect() && shown->color() == _color) return shown;
  const bool isFirst = !shown;
  delete old;
  // None while hidden, so that its first frame is the first in which it shows.
  _isShown = isVisible() && window() && !size().isEmpty();
  if (!_isShown) return nullptr;
  auto* dim = new Dim(*window(), boundingRect(), _color);
  if (isFirst) newDims().append({dim, this});
  return dim;
}

void Backdrop::noteSynchronising(const SceneAnchor& anchor) {
  frameBefore() = {.isKnown = false};
  const QSGNode* root = sceneRoot(anchor);
  // Until it is synchronised, the scene is what the frame before drew.
  if (root && isFrameBeforeShown && std::ranges::any_of(backdrops(), &Backdrop::mayComeNext)) {
    Scene before;
    survey(*root, {}, before);
    frameBefore() = std::move(before);
  }
  for (const QSGNode* node : std::exchange(leavingPictures(), {})) pictures().remove(node);
}

void Backdrop::noteSynchronised(const SceneAnchor& anchor) {
  const QSGNode* root = sceneRoot(anchor);
  auto dims = std::exchange(newDims(), {});
  isFrameBeforeShown = root != nullptr;
  const Scene before = std::exchange(frameBefore(), {.isKnown = false});
  if (!root || dims.empty() || !before.isKnown) return;
  QList<const QSGNode*> marked;
  for (const auto& [dim, backdrop] : dims) marked.append(dim);
  Scene whole;
  whole.parts.reserve(before.parts.size());
  survey(*root, {}, whole, marked);
  for (const auto& [dim, backdrop] : dims) {
    const auto mark = std::ranges::find(whole.marks, dim, &Scene::Mark::node);
    if (!backdrop || mark == whole.marks.end()) continue;
    const auto changed = changesSince(before, std::span(whole.parts).first(mark->partsBefore));
    const QRect covered = mark->toScreen.mapRect(QRectF(dim->area().toAlignedRect())).toAlignedRect();
    if (!changed) continue;
    const QRegion redrawn = *changed & covered;
    // Where much has changed, the pieces would save little.
    constexpr int MostPieces = 24;
    if (redrawn.rectCount() > MostPieces || 2 * area(redrawn) > qint64(covered.width()) * covered.height()) continue;
    QRegion hidden;
    for (size_t i = mark->partsBefore + 1; i < whole.parts.size(); ++i) hidden += whole.parts[i].opaqueInside;
    dim->split(mark->toScreen, covered, redrawn, hidden);
    ++darkened;
    backdrop->update();
  }
}

SceneAnchor::SceneAnchor(QQuickItem& parent) {
  setFlag(ItemHasContents);
  setParentItem(&parent);
}

QSGNode* SceneAnchor::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  _node = old ? old : new QSGNode;
  return _node;
}

}  // namespace engine::qt
