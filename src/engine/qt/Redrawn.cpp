#include "engine/qt/Redrawn.h"

#include <QSGRenderNode>

#include "engine/qt/Backdrop.h"

namespace engine::qt {
namespace {

/// Draws nothing over `area`.
class Blank final : public QSGRenderNode {
 public:
  void render(const RenderState*) override {}
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return area; }

  QRectF area;
};

/// What a backdrop is told that a blank shows: nothing, and the same in every frame.
constexpr qint64 Nothing = 1;

}  // namespace

Redrawn::Redrawn() { setFlag(ItemHasContents); }

Redrawn::~Redrawn() {
  if (_node) Backdrop::notePictureLeaving(_node);
}

void Redrawn::setOffset(qreal offset) {
  if (std::exchange(_offset, offset) == offset) return;
  update();
  Q_EMIT offsetChanged();
}

QSGNode* Redrawn::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* blank = static_cast<Blank*>(old);
  if (!blank) {
    blank = new Blank;
    Backdrop::notePicture(blank, Nothing, {}, {});
    _node = blank;
  }
  blank->area = boundingRect();
  blank->markDirty(QSGNode::DirtyMaterial);
  return blank;
}

}  // namespace engine::qt
