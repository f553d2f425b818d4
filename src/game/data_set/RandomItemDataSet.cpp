/*
 * Loads the random item tables from one block of the reply and looks their rows up by id. Heroes,
 * resources and equipment are grouped, so one id yields a list of rows, while a condition id
 * yields a single row or null.
 */
#include "game/data_set/RandomItemDataSet.h"

#include "game/data/Table.h"

namespace RandomItemDataSet {
namespace {

struct State {
  Groups<RandomHeroModel, &RandomHeroModel::id> heroes;
  Groups<RandomResourceModel, &RandomResourceModel::id> resources;
  Groups<RandomEquipModel, &RandomEquipModel::id> equipment;
  Table<RandomHeroConditionModel, &RandomHeroConditionModel::id> heroConditions;
  Table<RandomEquipConditionModel, &RandomEquipConditionModel::id> equipConditions;
  Table<RandomFamiliarConditionModel, &RandomFamiliarConditionModel::id> familiarConditions;
} state;

}  // namespace

// Each load replaces its own table, so calling this again drops the earlier rows. Nothing here
// belongs to the player, and no other call has to follow before the getters work.
void InitModel(const Json& json) {
  const Json& tables = json.at("random_item");
  state.heroes.load(tables.at("hero"));
  state.resources.load(tables.at("resource"));
  state.equipment.load(tables.at("equip"));
  state.heroConditions.load(tables.at("hero_condition"));
  state.equipConditions.load(tables.at("equip_condition"));
  state.familiarConditions.load(tables.at("familiar_condition"));
}

RefList<RandomHeroModel> GetHeroList(int id) { return state.heroes.list(id); }
RefList<RandomResourceModel> GetResourceModel(int id) { return state.resources.list(id); }
Ref<RandomHeroConditionModel> GetHeroConditionModel(int id) { return state.heroConditions.find(id); }
Ref<RandomEquipConditionModel> GetRandomEquipConditionModel(int id) { return state.equipConditions.find(id); }
Ref<RandomFamiliarConditionModel> GetRandomFamiliarConditionModel(int id) { return state.familiarConditions.find(id); }

}  // namespace RandomItemDataSet
