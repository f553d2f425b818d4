/*
 * Reads a player's progress in an equipment collection and joins it with the collection's table
 * row to give the stat value and whether a level up is possible.
 */
#include "game/data/collection/PlayerEquipmentCollection.h"

#include "engine/core/Console.h"
#include "game/data/collection/CollectionTables.h"
#include "game/data_set/CollectionDataSet.h"

void PlayerEquipmentCollection::setdata(const Json& json) { BEAN_FILL(json, player_id, collection_id, level, count); }

Ref<CollectionEquipmentDataModel> PlayerEquipmentCollection::model() const {
  return CollectionDataSet::getEquipmentCollectionModel(collection_id);
}

float PlayerEquipmentCollection::GetStatValue() const {
  if (const auto row = model()) return row->GetStatValue(level);
  engine::Console::warning(
      fmt::format("{} is not exist in CollectionEquipmentDataModel. Check this out", collection_id));
  return 0;
}

float PlayerEquipmentCollection::GetStatValue(StatType type) const {
  const auto row = model();
  // A missing row goes on to the other overload, which logs the warning and returns 0.
  return row && row->statType != type ? 0 : GetStatValue();
}

bool PlayerEquipmentCollection::isCanLevelUp() const {
  const auto row = model();
  // count is measured against the next level's total: at 5 per level, level 2 needs 15.
  return row && count >= row->count_per_level * (level + 1);
}
