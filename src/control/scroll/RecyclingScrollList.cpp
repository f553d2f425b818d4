/*
 * Shows a long list through a few slots that are taken from a source and given back as the list
 * scrolls. `_scroll` calls `fill`, which returns the slots out of sight and has `showLine` place
 * and activate those that come into sight. Sizes are learnt from real slots: `measure` feeds
 * `_lineStarts`, which gives the start of each line, and lines not yet measured count with the
 * usual extent. A new item list goes through `UpdateParamList`, which numbers the items and drops
 * what no longer fits them.
 */
#include "control/scroll/RecyclingScrollList.h"

#include <fmt/format.h>

#include "engine/core/Console.h"

RecyclingScrollList::RecyclingScrollList(ui::Node root) : View(std::move(root)) {
  _scroll.onScroll(this, &RecyclingScrollList::fill);
}

void RecyclingScrollList::build(IScrollSlotSource& source, std::vector<Param> items, ScrollOptions options) {
  // Must come before `_source` changes, so that the slots return to the source they came from.
  ClearCells();
  _source = &source;
  _selectedIndex = options.selectedIndex;
  UpdateParamList(std::move(items));
  scrollToItem(options.offset);
}

void RecyclingScrollList::refresh(std::vector<Param> items) {
  if (!_source) throw Error("{} is refreshed before it was built", object().path());
  if (_items.empty()) return build(*_source, std::move(items));
  UpdateParamList(std::move(items));
  RefreshCells();
}

void RecyclingScrollList::UpdateParamList(std::vector<Param> items) {
  _items = std::move(items);
  for (int index = 0; Param & item : _items) item.set("idx", index++);
  // A slot past the new end would show an item that is gone. With items 8 to 12 in sight and 10
  // items left, all slots go back.
  if (!_slots.empty() && _slots.rbegin()->first >= countOf(_items)) keepOnly(0, 0);
  // `placeLines` would otherwise set extents for lines that `_lineStarts` no longer has, which
  // throws.
  _lineExtents.erase(_lineExtents.lower_bound(lineCount()), _lineExtents.end());
  _scroll.setProperty("count", countOf(_items));
  placeLines();
}

void RecyclingScrollList::RefreshCells() {
  // The items of a mixed list may now need slots of another kind or size.
  if (_isMixed || _source != _ownSource.get()) keepOnly(0, 0);
  // The loop runs over a copy, so it stays valid if activating a slot changes `_slots`.
  for (const auto& [index, slot] : std::map(_slots)) activate(*slot, index);
  fill();
}

void RecyclingScrollList::ClearCells() {
  // On a list that was never built `_source` is still null, which does no harm as there are no
  // slots to return.
  keepOnly(0, 0);
  UpdateParamList({});
}

void RecyclingScrollList::SetSelectedSlot(int index) {
  _selectedIndex = index;
  RefreshCells();
}

void RecyclingScrollList::scrollToItem(int index) {
  if (_items.empty()) return;
  const int line = std::clamp(index / _cellsPerLine, 0, lineCount() - 1);
  // Before the first measurement the line starts mean nothing; showing the line measures it, so
  // the offset below is right.
  if (_usualExtent == 0) showLine(line);
  _scroll.setOffset(static_cast<float>(_lineStarts.start(line)));
  fill();
}

void RecyclingScrollList::bringIntoSight(int index) {
  if (index < 0 || index >= countOf(_items)) return;
  const int line = index / _cellsPerLine;
  const double start = _lineStarts.start(line), end = _lineStarts.start(line + 1);
  const double shownFrom = _scroll.offset(), shownTo = shownFrom + _scroll.number(_isHorizontal ? "width" : "height");
  if (_usualExtent == 0 || start < shownFrom || end > shownTo) scrollToItem(index);
}

void RecyclingScrollList::setVerticalNormalizedPosition(float position) {
  // The lines that come into sight get measured, which moves the end.
  for (size_t measured = -1; std::exchange(measured, _lineExtents.size()) != _lineExtents.size();) {
    // Passes repeat until one measures no new line. The initial -1 equals no size, so there is at
    // least one; a list that is not mixed stops after it, since `_lineExtents` stays empty.
    _scroll.setProgress(position);
    fill();
  }
}

void RecyclingScrollList::fill() {
  // Stops a scroll event raised during filling from starting a second fill. The test for no items
  // comes first, so that an empty list does not leave the flag set.
  if (_items.empty() || std::exchange(_isFilling, true)) return;
  engine::guarded(object().name, [&] {
    const float extent = _scroll.number(_isHorizontal ? "width" : "height");
    const float start = _scroll.offset();
    const int first = _lineStarts.lineAt(start);
    // Slots out of sight are returned before new ones are asked for, so they can be reused at
    // once.
    keepOnly(first, _lineStarts.lineAt(start + extent) + 1);
    // Each start is read only after the line before has been shown, as measuring that line can
    // move it. In a view of 100 at offset 0, lines of 40 without spacing start at 0, 40 and 80;
    // the one at 120 stays out.
    for (int line = first; line < lineCount() && (line == first || _lineStarts.start(line) <= start + extent); ++line) {
      showLine(line);
    }
  });
  _isFilling = false;
}

// `endLine` is exclusive, so (0, 0) returns every slot. With 3 cells to a line, (2, 4) keeps items
// 6 to 11. The loop needs the copy because it erases from `_slots`.
void RecyclingScrollList::keepOnly(int firstLine, int endLine) {
  for (const auto& [index, slot] : std::map(_slots)) {
    if (index >= firstLine * _cellsPerLine && index < endLine * _cellsPerLine) continue;
    _slots.erase(index);
    slot->stopListening();
    slot->object().name = "spare";
    _source->ReturnSlot(*slot);
  }
}

void RecyclingScrollList::showLine(int line) {
  bool isNew = false;
  for (int cell = 0, index = line * _cellsPerLine; cell < _cellsPerLine && index < countOf(_items); ++cell, ++index) {
    if (_slots.contains(index)) continue;
    CustomSlotInterface& slot = _source->GetSlot(_items[index]);
    _slots[index] = &slot;
    slot.object().name = std::to_string(index);
    _scroll.item().call("place", {&slot.root().item(), double(cell), _lineStarts.start(line)});
    activate(slot, index);
    isNew = true;
  }
  // Lines of a mixed list are measured whenever they gain a slot; in other lists one measurement
  // serves all lines.
  if (isNew && (_isMixed || _usualExtent == 0)) measure(line);
}

void RecyclingScrollList::activate(CustomSlotInterface& slot, int index) {
  engine::guarded(object().name, [&] {
    slot.stopListening();
    slot.OnActivate(_items.at(index));
    slot.BuildIsSelect(index == _selectedIndex);
  });
}

void RecyclingScrollList::measure(int line) {
  // The first slot of a line stands for the whole line.
  const ui::Node& slot = _slots.at(line * _cellsPerLine)->root();
  const float extent = _isHorizontal ? slot.size().x : slot.size().y;
  // An extent of 0 would also read as "not measured yet" in `_usualExtent`.
  if (extent < 1 && !_isMixed) throw Error("The slots of {} have no size", object().path());
  if (_isMixed) _lineExtents[line] = extent;
  if (_usualExtent == 0) {
    // Several to a line are centred in their cells, and the list cuts off what overflows at its sides.
    const float across = _isHorizontal ? slot.size().y : slot.size().x;
    if (_cellsPerLine > 1 && across > _scroll.number("cellSize") + 1) {
      engine::Console::defect(fmt::format("The slots of {} are {} across, wider than its {} cells of {}",
                                          object().path(), across, _cellsPerLine, _scroll.number("cellSize")));
    }
    _usualExtent = extent;
    return placeLines();
  }
  // Only this line moves the others, so that scrolling costs the same however long the list is.
  if (_isMixed) _lineStarts.set(line, extent + _spacing);
  placeSlots();
}

void RecyclingScrollList::placeLines() {
  _lineStarts.assign(lineCount(), _usualExtent + _spacing);
  for (const auto& [line, extent] : _lineExtents) _lineStarts.set(line, extent + _spacing);
  placeSlots();
}

void RecyclingScrollList::placeSlots() {
  for (const auto& [index, slot] : _slots) {
    slot->root().setProperty(_isHorizontal ? "x" : "y", _lineStarts.start(index / _cellsPerLine));
  }
  // Each line carries its spacing behind it, and the last one's is taken off: 3 lines of 40 with
  // spacing 10 give 150 - 10 = 140. An empty list would come out negative, hence the limit.
  _scroll.setProperty("extent", std::max(0., _lineStarts.start(lineCount()) - _spacing));
}
