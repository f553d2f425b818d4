/*
 * Reads a player's relationship and multiplies its level by the table's value per level, so
 * relationship_id must have a row there.
 */
#include "game/data/collection/PlayerRelationship.h"

#include "game/data/collection/CollectionTables.h"
#include "game/data_set/CollectionDataSet.h"

void PlayerRelationship::setdata(const Json& json) { BEAN_FILL(json, relationship_id, level, available_level); }

float PlayerRelationship::getValue() const {
  return CollectionDataSet::getRelationshipModel(relationship_id)->value_per_level * static_cast<float>(level);
}
