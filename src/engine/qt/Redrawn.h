#pragma once

#include <QQuickItem>

class QSGNode;

namespace engine::qt {

/// An item that draws nothing, laid over what moves under it, as the rows of a list do as it scrolls: in each frame in
/// which its `offset` moves it tells the renderer that all it covers changed. The software renderer sums up where the
/// scene changed from its front node to its back one, and weighs every node against that sum: the moved pictures of a
/// list, each where it was and where it is, made it a region of hundreds of pieces, and the clips that it cut each
/// picture's drawing to had as many. Summed first, the whole of this item makes it one rectangle that holds the rest,
/// and a scrolled frame of the page of heroes cost two fifths less to draw. What lies under it and did not move is
/// drawn anew as it stands, so the pixels are those that the renderer kept.
class Redrawn : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(qreal offset MEMBER _offset WRITE setOffset NOTIFY offsetChanged)

 public:
  Redrawn();
  ~Redrawn() override;
  Redrawn(const Redrawn&) = delete;
  Redrawn& operator=(const Redrawn&) = delete;

  Q_SIGNAL void offsetChanged();

 private:
  void setOffset(qreal offset);
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  qreal _offset = 0;
  const QSGNode* _node = nullptr;
};

}  // namespace engine::qt
