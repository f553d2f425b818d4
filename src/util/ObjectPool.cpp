#include "util/ObjectPool.h"

#include <limits>
#include <utility>

NodePool::NodePool(ui::Node parent, std::string layout) : _parent(std::move(parent)), _layout(std::move(layout)) {}

NodePool::~NodePool() { destroyIdle(); }

void NodePool::destroyIdle() {
  for (const ui::Node& node : std::exchange(_idle, {})) {
    if (node) node.object().destroy();
  }
}

NodePool::NodePool(NodePool&& other) noexcept
    : _parent(std::move(other._parent)), _layout(std::move(other._layout)), _idle(std::exchange(other._idle, {})) {}

NodePool& NodePool::operator=(NodePool&& other) noexcept {
  if (this == &other) return *this;
  destroyIdle();
  _parent = std::move(other._parent);
  _layout = std::move(other._layout);
  _idle = std::exchange(other._idle, {});
  return *this;
}

void NodePool::returnObj(const ui::Node& node) {
  _idle.push_back(node);
  node.setActive(false);
}

ui::Node NodePool::take() {
  if (_idle.empty()) _idle.push_back(_parent.instantiate(_layout));
  const ui::Node node = _idle.front();
  _idle.pop_front();
  node.object().setSiblingIndex(std::numeric_limits<int>::max());
  node.setActive(true);
  return node;
}
