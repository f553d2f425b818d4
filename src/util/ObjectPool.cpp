/*
 * Hands out copies of a layout, reusing an idle one before it instantiates another. A copy goes
 * from `take` to its holder and back through `returnObj`, which hides it and keeps it for the next
 * `take`.
 */
#include "util/ObjectPool.h"

#include <limits>
#include <utility>

NodePool::NodePool(ui::Node parent, std::string layout, Order order)
    : _parent(std::move(parent)), _layout(std::move(layout)), _order(order) {}

NodePool::~NodePool() { _idle.destroyAll(); }

NodePool::NodePool(NodePool&& other) noexcept
    : _parent(std::move(other._parent)),
      _layout(std::move(other._layout)),
      _order(other._order),
      _idle(std::move(other._idle)) {}

NodePool& NodePool::operator=(NodePool&& other) noexcept {
  if (this == &other) return *this;
  _parent = std::move(other._parent);
  _layout = std::move(other._layout);
  _order = other._order;
  _idle = std::move(other._idle);
  return *this;
}

void NodePool::returnObj(const ui::Node& node) {
  node.setActive(false);
  _idle.put(node);
}

ui::Node NodePool::take() {
  ui::Node node = _idle.take();
  if (!node) node = _parent.instantiate(_layout);
  // Returning a copy leaves its sibling place as it was, so a reused one must be moved behind the
  // rest.
  if (_order == Order::Taken) node.object().setSiblingIndex(std::numeric_limits<int>::max());
  node.setActive(true);
  return node;
}
