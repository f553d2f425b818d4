/*
 * Fills a carousel with one slot per item and reports page changes, whether the player or
 * `ChangePage` causes them.
 */
#include "control/scroll/DynamicHorizontalScrollSnap.h"

void DynamicHorizontalScrollSnap::OnActivate(std::vector<Param> items) {
  if (!_source) throw Error("{} is filled before its OnCreate", object().path());
  // Old slots go back first, so the new ones can reuse them and "idx" starts again from 0.
  for (auto* slot : std::exchange(_slots, {})) _source->ReturnSlot(*slot);
  for (Param& item : items) {
    item.set("idx", countOf(_slots));
    CustomSlotInterface& slot = *_slots.emplace_back(&_source->GetSlot(item));
    slot.object().name = std::to_string(countOf(_slots) - 1);
    root().item().call("place", {&slot.root().item(), _slots.size() - 1.0});
    slot.OnActivate(item);
  }
  root().setProperty("count", countOf(_slots));
  root().item().call("jumpTo", {0.0});
}

void DynamicHorizontalScrollSnap::ChangePage(int index) {
  root().item().call("jumpTo", {double(index)});
  onPageChange(CurrentPage());
}
