/*
 * Combines the fixed training tables with the player's records to give step costs, step times and
 * stat bonuses. initModel loads the tables and setPlayerTraining merges the records. The cost and
 * time functions by id and level look up a row and pass it to the overloads that take one, so the
 * rule for a missing step sits in hasStep alone.
 */
#include "game/data_set/TrainingDataSet.h"

#include "base/Json.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/Table.h"
#include "game/data/velkor/PlayerTraining.h"
#include "game/data_set/Display.h"

namespace TrainingDataSet {
namespace {

struct State {
  Table<TrainingModel, &TrainingModel::id> models;
  Table<TrainingLevelModel, &TrainingLevelModel::id, &TrainingLevelModel::level> levels;
  Table<PlayerTraining, &PlayerTraining::id> reached;
} state;

// A time of -1 marks a row with no step to take. The row is tested first, so a level without a row
// also counts as no step and is not dereferenced.
bool hasStep(const Ref<TrainingLevelModel>& row) { return row && row->time != -1; }

}  // namespace

void initModel(const Json& json) {
  const Json& set = json.at("training_model_set");
  // Drops the player's records along with the tables, so setPlayerTraining has to follow.
  state = {};
  state.models.load(set["training_model"]);
  state.levels.load(set["training_level_model"]);
}

Ref<TrainingModel> getModel(int id) { return state.models.find(id); }

RefList<TrainingModel> getModelList() { return state.models.list(); }

Ref<TrainingLevelModel> getLevelModel(int id, int level) { return state.levels.find(id, level); }

BBNumber getLevelUpCost(const Ref<TrainingLevelModel>& row) { return hasStep(row) ? row->GetResultCost() : 0; }

int64_t getLevelUpTime(const Ref<TrainingLevelModel>& row) { return hasStep(row) ? row->GetResultTime() : 0; }

BBNumber getLevelUpCost(int id, int level) { return getLevelUpCost(getLevelModel(id, level)); }

int64_t getLevelUpTime(int id, int level) { return getLevelUpTime(getLevelModel(id, level)); }

Ref<PlayerTraining> getPlayerTraining(int id) { return state.reached.find(id); }

RefList<PlayerTraining> getPlayerTrainingList() { return state.reached.list(); }

void setPlayerTraining(const Json& json) { state.reached.merge(json); }

// Sums the trainings whose model raises the given stat; one without a model adds nothing. The
// caller supplies the list, so this also works for records other than those in state.reached.
float GetTrainingStat(const RefList<PlayerTraining>& trainings, const CombatUnitInfo& info, StatType type) {
  float sum = 0;
  for (const auto& training : trainings) {
    const auto model = getModel(training->id);
    if (model && model->stat_type == type) sum += training->GetTrainingStatValue(info);
  }
  return sum;
}

float GetTrainingStat(const CombatUnitInfo& info, StatType type) {
  return GetTrainingStat(getPlayerTrainingList(), info, type);
}

std::string GetName(int id) { return textFor("VELKOR.TRAINING_{}", id); }

std::string GetDesc(int id) { return textFor("VELKOR.TRAINING_DESC_{}", id); }

}  // namespace TrainingDataSet
