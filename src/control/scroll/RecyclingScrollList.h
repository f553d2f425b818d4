#pragma once

#include <map>
#include <memory>
#include <vector>

#include "control/scroll/LineStarts.h"
#include "control/ui/UIBase.h"
#include "util/ObjectPool.h"

/// Where a list gets its slots from. Implement it for a list with slots of several kinds.
class IScrollSlotSource {
 public:
  virtual ~IScrollSlotSource() = default;

  /// A slot whose parent is the list.
  virtual CustomSlotInterface& GetSlot(const Param& param) = 0;
  virtual void ReturnSlot(CustomSlotInterface& slot) = 0;
};

/// Slots of one kind, from a layout or by default from the list's `slot` template.
template <class Slot>
class ScrollSlotSource final : public IScrollSlotSource {
 public:
  /// The list places each slot where its item lies, so that the order of the slots among themselves is not seen.
  explicit ScrollSlotSource(ui::Node list, std::string layout = {})
      : _pool(std::move(list), std::move(layout), NodePool::Order::Placed) {}

  CustomSlotInterface& GetSlot(const Param&) override { return _pool.getObj(); }
  void ReturnSlot(CustomSlotInterface& slot) override { _pool.returnObj(static_cast<Slot&>(slot)); }

 private:
  SlotPool<Slot> _pool;
};

struct ScrollOptions {
  /// The item to start at.
  int offset = 0;
  int selectedIndex = -1;
};

/// The behaviour of the kit's `List`: any number of items, shown through just the slots that are in sight. Each item is
/// the parameters of a slot's `OnActivate`, with "idx" added.
class RecyclingScrollList final : public ui::View {
 public:
  explicit RecyclingScrollList(ui::Node root);

  /// Shows `items` in slots made from the list's `slot` template.
  template <class Slot>
  void build(std::vector<Param> items, ScrollOptions options = {}) {
    if (!dynamic_cast<ScrollSlotSource<Slot>*>(_ownSource.get())) {
      ClearCells();
      _ownSource = std::make_unique<ScrollSlotSource<Slot>>(root());
    }
    build(*_ownSource, std::move(items), options);
  }
  /// `source` must outlive the list's use of it.
  void build(IScrollSlotSource& source, std::vector<Param> items, ScrollOptions options = {});

  /// Replaces the items and redraws without scrolling. A list that was empty starts over, with nothing selected.
  void refresh(std::vector<Param> items);
  /// Replaces the items without redrawing the slots in sight.
  void UpdateParamList(std::vector<Param> items);
  void RefreshCells();
  void ClearCells();
  void SetSelectedSlot(int index);
  void scrollToItem(int index);
  /// Scrolls to an item only when it is not wholly in sight already, so that the rest of the list stays where it was.
  void bringIntoSight(int index);
  /// While the player's finger moves the list, or it glides on after one.
  bool isMoving() const { return _scroll.flag("moving"); }

  const std::vector<Param>& paramList() const { return _items; }
  int contentConstraintCount() const { return _cellsPerLine; }
  /// The slot that shows an item; null when it is out of sight. Nothing in the game calls it: tests look at slots.
  CustomSlotInterface* slotAt(int index) const { return valueOr(_slots, index); }
  /// 0 at the first item, 1 at the last.
  float verticalNormalizedPosition() const { return _scroll.progress(); }
  void setVerticalNormalizedPosition(float position);

 private:
  int lineCount() const { return (countOf(_items) + _cellsPerLine - 1) / _cellsPerLine; }

  void fill();
  void keepOnly(int firstLine, int endLine);
  void showLine(int line);
  void activate(CustomSlotInterface& slot, int index);
  void measure(int line);
  void placeLines();
  void placeSlots();

  ui::ScrollView _scroll = root();
  bool _isHorizontal = _scroll.isHorizontal();
  bool _isMixed = _scroll.flag("mixed");
  int _cellsPerLine = static_cast<int>(_scroll.number("columns"));
  float _spacing = _scroll.number("spacing");

  std::unique_ptr<IScrollSlotSource> _ownSource;
  IScrollSlotSource* _source = nullptr;
  std::vector<Param> _items;
  std::map<int, CustomSlotInterface*> _slots;  // those in sight, by item
  int _selectedIndex = -1;

  float _usualExtent = 0;             // of a line, along the scrolling; 0 until a slot has been measured
  std::map<int, float> _lineExtents;  // of the lines of a mixed list that have been seen
  LineStarts _lineStarts;
  bool _isFilling = false;
};
