/*
 * Fills the rows of the hero, equipment and relationship collection tables from JSON. Members
 * whose names differ from their keys, such as equipPart for equip_part, are read one by one with
 * the key spelled out.
 */
#include "game/data/collection/CollectionTables.h"

void CollectionHeroModel::setdata(const Json& json) { BEAN_FILL(json, hero_grade, reward_value); }

void CollectionHeroCountModel::setdata(const Json& json) { BEAN_FILL(json, id, hero_grade, count); }

void CollectionEquipmentDataModel::setdata(const Json& json) {
  BEAN_FILL(json, id, tier, value, count_per_level, rarity);
  read(json, "equip_part", equipPart);
  read(json, "stat_type", statType);
}

void RelationshipModel::setdata(const Json& json) {
  BEAN_FILL(json, id, value_per_level);
  read(json, "target_id_list", targetIdList);
  read(json, "stat_type", statType);
}

void RelationshipLevelModel::setdata(const Json& json) { BEAN_FILL(json, level, reward_value); }
