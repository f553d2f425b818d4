/*
 * Reads the training room's tables and the player's training levels, and gives the stat value that
 * a training lends to a combat unit. A player's record leads to its level row by id and level, and
 * that row leads to the training by id, which names the targets.
 */
#include "game/data/velkor/PlayerTraining.h"

#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/TrainingDataSet.h"

void TrainingModel::setdata(const Json& json) {
  BEAN_FILL(json, id, limit_level, max_level, name);
  read(json, "effect_stat", stat_type);
  read(json, "target", targetBase);
}

void TrainingLevelModel::setdata(const Json& json) { BEAN_FILL(json, id, level, time, cost, stat_value); }

// Looked up at each call rather than stored, so level rows can be filled before the trainings.
Ref<TrainingModel> TrainingLevelModel::GetModel() const { return TrainingDataSet::getModel(id); }

bool TrainingLevelModel::IsMaxLevel() const { return level == GetModel()->max_level; }

int TrainingLevelModel::GetResultCost() const {
  return FeatureTypeManager::getResultValue(FeatureType::DecTrainingCost, cost);
}

int64_t TrainingLevelModel::GetResultTime() const {
  return FeatureTypeManager::getResultValue(FeatureType::IncTrainingSpeed, time);
}

void PlayerTraining::setdata(const Json& json) { BEAN_FILL(json, id, level); }

Ref<TrainingLevelModel> PlayerTraining::getLevelModel() const { return TrainingDataSet::getLevelModel(id, level); }

float PlayerTraining::GetTrainingStatValue(const CombatUnitInfo& info) const {
  const auto row = getLevelModel();
  // The missing row is tested first, so a level without a row gives 0 before its training or value
  // is touched.
  return row && CombatTargetModel::CheckTargetBaseSatisfy(info, row->GetModel()->targetBase) ? row->stat_value : 0;
}
