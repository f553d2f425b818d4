#pragma once

#include <vector>

#include "base/Enum.h"

/// The member slots of the soul link, as the page lists them.
namespace SoulLinkRows {

NAMED_ENUM(SortType, Normal, Attribute, Role);
NAMED_ENUM(SlotState, NONE, Empty, CoolTime, CanUnlock, Lock, Fill);

struct Row {
  SlotState state = SlotState::NONE;
  /// The slot's number on the server, which is not its place in a sorted list.
  int slotIdx = 0;
  int heroId = 0;

  bool operator==(const Row&) const = default;
};

/// As many rows as there can ever be slots.
std::vector<Row> list(SortType sortType);

SortType storedSortType();
void storeSortType(SortType sortType);

}  // namespace SoulLinkRows
