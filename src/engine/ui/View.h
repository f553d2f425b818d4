#pragma once

#include "base/Containers.h"
#include "base/Enum.h"
#include "engine/ui/Widgets.h"

namespace ui {

/// A view bound to an item inside another view's layout: `ui::Nested<SlotReward> _rewardSlot = child("rewardSlot");`
template <class T>
class Nested : public Handle<T> {
 public:
  Nested() = default;
  Nested(const Node& node) : Handle<T>(node ? &node.view<T>() : nullptr) {}
};

/// Items that become a `std::vector` of any widget, or an `OrderedMap` from the enumeration or number that names them.
class Nodes {
 public:
  explicit Nodes(std::vector<Node> nodes) : _nodes(std::move(nodes)) {}

  template <class W>
  operator std::vector<W>() const {
    return {_nodes.begin(), _nodes.end()};
  }

  template <class Key, class W>
  operator OrderedMap<Key, W>() const {
    OrderedMap<Key, W> map;
    for (const Node& node : _nodes) {
      if constexpr (NamedEnum<Key>) {
        map.emplace(static_cast<Key>(keyOf(node, &EnumTable::of<Key>())), node);
      } else {
        map.emplace(keyOf(node, nullptr), node);
      }
    }
    return map;
  }

 private:
  static int keyOf(const Node& node, const EnumTable* names);

  std::vector<Node> _nodes;
};

/// The behaviour of a layout or of a piece of one. Its fields name their widgets where they are declared. As a
/// component it has show and hide hooks, and routines that stop when it is hidden.
class View : public engine::Component {
 public:
  explicit View(Node root) : _root(std::move(root)) {}

  const Node& root() const { return _root; }
  void setActive(bool active) const { _root.setActive(active); }
  bool isShown() const { return _root.isShown(); }

 protected:
  Node child(std::string_view path) const { return _root.child(path); }
  Node optionalChild(std::string_view path) const { return _root.find(path); }
  /// The named items directly inside the item `path`.
  Nodes childrenOf(std::string_view path) const { return Nodes(child(path).children()); }
  /// Several items, wherever they are.
  Nodes children(std::initializer_list<std::string_view> paths) const;

 private:
  Node _root;
};

}  // namespace ui
