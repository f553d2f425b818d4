#include "util/ObjectPool.h"

#include <limits>

NodePool::NodePool(ui::Node parent, int initSize, std::string layout)
    : _parent(std::move(parent)), _layout(std::move(layout)) {
  while (queueCount() < initSize) _idle.push_back(_parent.instantiate(_layout));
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
