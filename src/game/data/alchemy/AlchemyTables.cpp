/*
 * Fills the alchemy tables from JSON. Most columns map straight to fields, but the tier openings
 * and rarity weights are read by column names built at run time. The event rows take their number
 * of tiers from the constants, which ties them to the loading order.
 */
#include "game/data/alchemy/AlchemyTables.h"

#include "base/Text.h"
#include "game/data_set/AlchemyDataSet.h"

namespace {

// Tiers count from 1: a `maxTier` of 3 reads `tier_1_open` to `tier_3_open`, and 0 gives an empty
// map.
OrderedMap<int, int> readTierOpenings(const Json& json, int maxTier) {
  OrderedMap<int, int> floors;
  for (int tier = 1; tier <= maxTier; ++tier) floors[tier] = json.at(fmt::format("tier_{}_open", tier)).asInt();
  return floors;
}

}  // namespace

void AlchemyConstModel::setdata(const Json& json) {
  BEAN_FILL(json, max_tier, hero_count, free_refresh_count, creation_count, refresh_tick);
  // Needs `max_tier` from the line above; read earlier, it would still be 0 and no tier would be
  // found.
  tierOpenDic = readTierOpenings(json, max_tier);
}

void AlchemyLevelModel::setdata(const Json& json) {
  using enum Morvek::EquipRarity;
  BEAN_FILL(json, level);
  for (const auto rarity : {Advanced, Rare, Epic, Legendary}) {
    // The column is the enumerator's name in lower case, so renaming an enumerator changes which
    // column is read.
    read(json, text::lower(enumName(rarity)), rarityWeightDic[rarity]);
    _totalWeight += rarityWeightDic[rarity];
  }
}

float AlchemyLevelModel::getProb(Morvek::EquipRarity rarity) const {
  if (_totalWeight == 0) return 0;
  // Weights of 4, 3, 2 and 1 add up to 10, so a weight of 3 gives 30. A rarity without a weight
  // gives 0.
  return static_cast<float>(valueOr(rarityWeightDic, rarity)) / static_cast<float>(_totalWeight) * 100;
}

void AlchemyModel::setdata(const Json& json) {
  BEAN_FILL(json, tier, main_cost, superior_cost, equal_cost, inferior_cost);
}

void AlchemySpecialModel::setdata(const Json& json) {
  BEAN_FILL(json, id, event_start_at, event_end_at, img_key);
  tierOpenDic = readTierOpenings(json, AlchemyDataSet::ConstModel()->max_tier);
}

void AlchemySpecialTierModel::setdata(const Json& json) {
  BEAN_FILL(json, alchemy_special_id, tier, fire_material_cost, water_material_cost, earth_material_cost,
            wind_material_cost);
}
