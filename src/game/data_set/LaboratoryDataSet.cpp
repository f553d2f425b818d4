/*
 * Keeps the research tables together with the player's record for each research, and gives the
 * cost and time of a step. initModel empties the player's records too, so setPlayerLaboratory has
 * to come after it. Cost and time use the same level row and the same test, so they agree on
 * whether a step exists.
 */
#include "game/data_set/LaboratoryDataSet.h"

#include "base/Json.h"
#include "game/data/Table.h"
#include "game/data/velkor/PlayerLaboratory.h"
#include "game/data_set/Display.h"
#include "game/data_set/FacilityDataSet.h"

namespace LaboratoryDataSet {
namespace {

struct State {
  Table<LaboratoryModel, &LaboratoryModel::id> models;
  Table<LaboratoryLevelModel, &LaboratoryLevelModel::id, &LaboratoryLevelModel::level> levels;
  Table<PlayerLaboratory, &PlayerLaboratory::id> reached;
} state;

// A missing row and a time of -1 both mean that there is no step.
bool hasStep(const Ref<LaboratoryLevelModel>& row) { return row && row->time != -1; }

}  // namespace

void initModel(const Json& json) {
  const Json& set = json.at("laboratory_model_set");
  state = {};
  state.models.load(set["laboratory_model"]);
  state.levels.load(set["laboratory_level_model"]);
}

Ref<LaboratoryModel> getModel(int id) { return state.models.find(id); }

RefList<LaboratoryModel> getModelList() { return state.models.list(); }

Ref<LaboratoryLevelModel> getLevelModel(int id, int level) { return state.levels.find(id, level); }

// A result of 0 alone does not show that a step is free, since a missing step gives the same.
BBNumber getLevelUpCost(int id, int level) {
  const auto row = getLevelModel(id, level);
  return hasStep(row) ? row->GetResultCost() : 0;
}

int64_t getLevelUpTime(int id, int level) {
  const auto row = getLevelModel(id, level);
  return hasStep(row) ? row->GetResultTime() : 0;
}

Ref<PlayerLaboratory> getPlayerLaboratory(int id) { return state.reached.find(id); }

void setPlayerLaboratory(const Json& json) { state.reached.merge(json); }

std::string GetName(int id) { return textFor("VELKOR.LABORATORY_{}", id); }

std::string GetDesc(FeatureType type) { return FacilityDataSet::GetFeatureTypeName(type); }

}  // namespace LaboratoryDataSet
