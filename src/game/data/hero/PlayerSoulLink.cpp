/*
 * Fills the soul link records from JSON and tells whether each open origin slot is taken.
 */
#include "game/data/hero/PlayerSoulLink.h"

#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/HeroDataSet.h"

void SoulLinkConstModel::setdata(const Json& json) {
  BEAN_FILL(json, default_count, add_member_cost, add_member_count, wait_member_tick, wait_member_reset_cost,
            default_origin_count);
}

void PlayerSoulLink::setdata(const Json& json) {
  BEAN_FILL(json, add_member_count, link_level);
  read(json, "origin_list", originList);
}

// An index reaching the slot count means full. With 3 slots, {11, 0, 12} stops at index 1, so it
// is not full; {11, 12, 13} has no 0, the search ends at 3, and it is. A short list {11, 12} ends
// at 2 and still has room.
bool PlayerSoulLink::IsFull() const {
  const int slots = FeatureTypeManager::getResultValue(FeatureType::DecOriginKnight,
                                                       HeroDataSet::GetSoulLinkConstModel()->default_origin_count);
  const auto firstEmpty = std::ranges::find(originList, 0);
  return firstEmpty - originList.begin() >= slots;
}

void PlayerSoulLinkMember::setdata(const Json& json) { BEAN_FILL(json, idx, hero_id, can_link_at); }
