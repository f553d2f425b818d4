/*
 * Builds the soul link page's rows from the unlocked capacity, the player's slot records and the
 * greatest possible count. Slots are first gathered by index, then sorted if asked, and the locked
 * rows are added last so that sorting can't move them. The chosen sort order is kept in CSave by
 * name.
 */
#include "view/soul/SoulLinkRows.h"

#include "base/Containers.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/PlayerSoulLink.h"
#include "game/data_set/HeroDataSet.h"
#include "util/CSave.h"
#include "util/TimeControl.h"

namespace SoulLinkRows {
namespace {

constexpr auto SortKey = "SOUL_LINK_SORT";

struct Slot {
  Row row;
  Ref<PlayerSoulLinkMember> record;
};

SlotState stateOf(const PlayerSoulLinkMember& member) {
  if (member.hero_id != 0) return SlotState::Fill;
  // By the countdown's own rounding, which ends up to half a second early.
  return TimeControl::getRemainTime(member.can_link_at) < 1 ? SlotState::Empty : SlotState::CoolTime;
}

/// Heroes, then slots that are ready, those never used, and those cooling down.
std::array<int64_t, 5> sortKey(const Slot& slot, SortType sortType) {
  // Arrays compare from the left, so the first number sets the group and the rest order the slots
  // within it; unused places are 0.
  if (!slot.record) return {2, slot.row.slotIdx};
  if (slot.row.state == SlotState::Empty) return {1, slot.row.slotIdx};
  if (slot.row.state == SlotState::CoolTime) return {3, slot.record->can_link_at};

  const auto model = HeroDataSet::getHeroModel(slot.row.heroId);
  std::pair kinds(static_cast<int>(model->attribute), static_cast<int>(model->role));
  if (sortType == SortType::Role) std::swap(kinds.first, kinds.second);
  // The awake value is negated to put higher ones first: 5 becomes -5 and comes before -3.
  return {0, kinds.first, -HeroDataSet::getHero(model->id)->awake, kinds.second, model->id};
}

}  // namespace

std::vector<Row> list(SortType sortType) {
  const int capacity = HeroDataSet::GetMaxMemberCount();
  std::map<int, Slot> byIndex;
  for (int idx = 0; idx < capacity; ++idx) byIndex[idx] = {{SlotState::Empty, idx}};
  // A record replaces the blank slot made above; the map keeps the slots in index order, which is
  // the Normal order.
  for (const auto& member : HeroDataSet::GetPlayerSoulLinkMemberList()) {
    byIndex[member->idx] = {{stateOf(*member), member->idx, member->hero_id}, member};
  }

  auto slots = valuesOf(byIndex);
  if (sortType != SortType::Normal) sortBy(slots, [sortType](const Slot& slot) { return sortKey(slot, sortType); });
  auto rows = mapped(slots, &Slot::row);
  // With a capacity of 5 and a maximum of 8, this adds one CanUnlock row and two Lock rows. Their
  // slotIdx stays 0, so it names no slot.
  for (int count = capacity; count < HeroDataSet::GetSoulLinkConstModel()->getMaxCount(); ++count) {
    rows.push_back({count == capacity ? SlotState::CanUnlock : SlotState::Lock});
  }
  return rows;
}

SortType storedSortType() {
  const auto stored = parseEnum<SortType>(CSave::GetString(SortKey));
  // Missing or unknown text falls back to Normal, which is also written back.
  if (stored && contains(enumValues<SortType>(), *stored)) return *stored;
  storeSortType(SortType::Normal);
  return SortType::Normal;
}

void storeSortType(SortType sortType) { CSave::SetString(SortKey, enumName(sortType)); }

}  // namespace SoulLinkRows
