#pragma once

#include <QColor>
#include <QQuickItem>
#include <cstdint>

class QSGRenderNode;

namespace engine::qt {

/// The darkened game behind a popup: one colour over all that is drawn before it. In the frame in which it comes, most
/// of what lies under it is just what the frame before drew, since the world holds its picture in a frame that opens a
/// screen: there it darkens that frame where it lies, and the renderer draws nothing under it, which cost a sixth of a
/// popup's opening; only where something under it changed since, as a number that floats up, does the renderer draw
/// anew under it, and under the opaque middle of a picture drawn over it, as a popup's frame, it darkens nothing. In
/// every frame after its first it is drawn over what lies under it, as a plain fill is, with the same pixels.
class Backdrop : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

 public:
  Backdrop();
  ~Backdrop() override;
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  const QColor& color() const { return _color; }
  void setColor(const QColor& color);
  Q_SIGNAL void colorChanged();

  /// Says that the picture on screen no longer holds the frame drawn last, as after a window was resized or exposed,
  /// when the next frame is drawn whole: no backdrop may darken it.
  static void forgetFrameBefore();
  /// To be called as the scene begins to be synchronised, while it still is what the frame before drew: notes what it
  /// draws, for a backdrop that comes in this frame to be weighed against, when one may come.
  static void noteSynchronising(const class SceneAnchor& anchor);
  /// To be called once the scene is synchronised, before it is drawn: decides where each new backdrop darkens the
  /// frame before.
  static void noteSynchronised(const SceneAnchor& anchor);
  /// Says which picture a painted item's node shows, by the picture's key, so that the scene can be told apart from
  /// the one before, and where in the node's coordinates it is opaque for certain; forgets the node with 0.
  static void notePicture(const QSGNode* node, qint64 picture, const QRectF& opaqueInside = {});
  /// Says that the item of a node that `notePicture` was told of is gone, and the node goes at the next synchronising.
  static void notePictureLeaving(const QSGNode* node);
  /// The same of a node that draws a picture itself, over `place` in its own coordinates.
  static void notePicture(const QSGRenderNode* node, qint64 picture, const QRectF& place, const QRectF& opaqueInside);
  /// How many have darkened, in their first frame, the frame drawn before.
  static int64_t framesDarkened();

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  /// Whether it would show in the next frame and showed in none before.
  bool mayComeNext() const;

  QColor _color = Qt::black;
  bool _isShown = false;  // of its node
};

/// An item that draws nothing and stays in the scene, from whose node the scene's root is found.
class SceneAnchor final : public QQuickItem {
 public:
  explicit SceneAnchor(QQuickItem& parent);

  /// Its node, which is in the scene once it has been synchronised.
  QSGNode* node() const { return _node; }

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  QSGNode* _node = nullptr;
};

}  // namespace engine::qt
