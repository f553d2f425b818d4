#pragma once

#include <concepts>
#include <string>

#include "engine/ui/Widgets.h"
#include "util/IdleCopies.h"

/// Copies of one piece of layout under one parent. A copy that is handed out belongs to the caller until it is returned
/// to its own pool; one returned again while idle is not kept twice. Copies are made only when they are asked for: a
/// screen that made its rows ahead would pay for rows that never come into sight before it shows at all. The idle ones
/// follow `IdleCopies`: those unused over a whole cycle of unloadings go.
class NodePool {
 public:
  /// Where a copy that is handed out stands among its siblings: last, as a row or a column of copies lays them out in
  /// the order taken, or where it stood, for copies that are placed one by one, as the slots of a list are. Moving one
  /// has Qt take its drawing and its next sibling's out of the scene and put them back, which the renderer pays for
  /// node by node.
  enum class Order { Taken, Placed };

  /// Copies `layout`, or by default the parent's `slot` template.
  explicit NodePool(ui::Node parent, std::string layout = {}, Order order = Order::Taken);
  /// Takes the idle copies with it; those handed out stay with their holders.
  ~NodePool();
  NodePool(NodePool&& other) noexcept;
  NodePool& operator=(NodePool&& other) noexcept;

  /// The number of idle copies. Nothing in the game calls it.
  int queueCount() { return _idle.count(); }
  void returnObj(const ui::Node& node);

 protected:
  /// Shown, and placed as `Order` says.
  ui::Node take();

 private:
  ui::Node _parent;
  std::string _layout;
  Order _order = Order::Taken;
  IdleCopies<ui::Node> _idle;
};

/// A pool of plain widgets, such as `ui::Image`.
template <std::derived_from<ui::Node> Widget = ui::Node>
class SceneObjectPool : public NodePool {
 public:
  using NodePool::NodePool;

  Widget getObj() { return take(); }
};

/// A pool of list slots (`CustomSlotInterface`). A slot is wired once, when it is first handed out.
template <class Slot>
class SlotPool : public NodePool {
 public:
  using NodePool::NodePool;

  Slot& getObj() {
    Slot& slot = take().template view<Slot>();
    if (!slot.isInit) slot.OnCreate();
    return slot;
  }

  void returnObj(const Slot& slot) { NodePool::returnObj(slot.root()); }
};
