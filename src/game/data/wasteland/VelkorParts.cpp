/*
 * Reads the vessel's parts and their levels, and derives the chance that an upgrade succeeds.
 */
#include "game/data/wasteland/VelkorParts.h"

void VelkorPartsModel::setdata(const Json& json) {
  BEAN_FILL(json, id, unlock_level);
  // An absent "target" is the default, with the warning of an unknown name.
  requireMembers(json, {"stat_type", "feature_type"});
  read(json, "stat_type", statType);
  read(json, "feature_type", featureType);
  read(json, "target", targetBase);
}

void VelkorPartsLevelModel::setdata(const Json& json) {
  BEAN_FILL(json, velkor_parts_id, level, stat_value, core_cost, down_weight, keep_weight, up_weight, down_level);
  // Must follow the fill, since it works from the three weights just read.
  CalculateWeight();
}

void VelkorPartsLevelModel::CalculateWeight() {
  const int total = down_weight + keep_weight + up_weight;
  // Weights of 10, 30 and 60 give 60 / 100 = 0.6. The casts avoid integer division, and a row
  // without weights gets 0 instead of dividing by zero.
  UpWeight = total == 0 ? 0 : static_cast<float>(up_weight) / static_cast<float>(total);
}

void VelkorParts::setdata(const Json& json) { BEAN_FILL(json, velkor_parts_id, level); }
