/*
 * Reads the laboratory's researches, their levels and the player's progress, and works out what a
 * step costs after bonuses.
 */
#include "game/data/velkor/PlayerLaboratory.h"

#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/LaboratoryDataSet.h"

void LaboratoryModel::setdata(const Json& json) {
  BEAN_FILL(json, id, limit_level, max_level);
  read(json, "feature_type", featureType);
}

void LaboratoryLevelModel::setdata(const Json& json) {
  BEAN_FILL(json, id, level, time, cost);
  read(json, "feature_value", featureValue);
  // Linked once at filling and used on the next line, so the research row has to be there first.
  GetModel = LaboratoryDataSet::getModel(id);
  IsMaxLevel = level == GetModel->max_level;
}

int LaboratoryLevelModel::GetResultCost() const {
  // Computed on request, so `cost` keeps the table's figure.
  return FeatureTypeManager::getResultValue(FeatureType::DecLaboratoryCost, cost);
}

int64_t LaboratoryLevelModel::GetResultTime() const {
  return FeatureTypeManager::getResultValue(FeatureType::IncLaboratorySpeed, time);
}

void PlayerLaboratory::setdata(const Json& json) { BEAN_FILL(json, id, level); }
