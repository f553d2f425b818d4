/*
 * Loads the tables of the choice boxes into one shared `state` and looks up their rows by box id.
 * Each kind of content has a table of choices, and heroes, equipment and souls also have a table
 * of conditions under the same sort of id. Nothing can be found until `InitModel` has run.
 */
#include "game/data_set/PickItemDataSet.h"

#include "game/data/Table.h"

namespace PickItemDataSet {
namespace {

struct State {
  // `Groups` keeps many rows under one id, which suits a box that is only ever read as a whole
  // list.
  Groups<PickHeroModel, &PickHeroModel::id> heroes;
  Table<PickHeroConditionModel, &PickHeroConditionModel::id> heroConditions;
  Groups<PickEquipModel, &PickEquipModel::id> equipment;
  Table<PickEquipConditionModel, &PickEquipConditionModel::id> equipConditions;
  // The hero is part of the key, so one table serves both `GetSoulList`, which gives only the box
  // id, and `GetSoul`, which picks a single row of that box.
  Table<PickSoulModel, &PickSoulModel::id, &PickSoulModel::hero_id> souls;
  Table<PickSoulConditionModel, &PickSoulConditionModel::id> soulConditions;
  Table<PickFamiliarSoulModel, &PickFamiliarSoulModel::id, &PickFamiliarSoulModel::familiar_id> familiarSouls;
} state;

}  // namespace

// There is no reset of `state` here: every one of its seven tables is loaded anew below. A table
// added to `State` needs its own load.
void InitModel(const Json& json) {
  const Json& tables = json.at("pick_item");
  state.heroes.load(tables.at("hero"));
  state.heroConditions.load(tables.at("hero_condition"));
  state.equipment.load(tables.at("equip"));
  state.equipConditions.load(tables.at("equip_condition"));
  state.souls.load(tables.at("soul"));
  state.soulConditions.load(tables.at("soul_condition"));
  state.familiarSouls.load(tables.at("familiar_soul"));
}

RefList<PickHeroModel> GetHeroList(int id) { return state.heroes.list(id); }
Ref<PickHeroConditionModel> GetHeroConditionModel(int id) { return state.heroConditions.find(id); }
RefList<PickEquipModel> GetEquipList(int id) { return state.equipment.list(id); }
Ref<PickEquipConditionModel> GetEquipConditionModel(int id) { return state.equipConditions.find(id); }
RefList<PickSoulModel> GetSoulList(int id) { return state.souls.list(id); }
Ref<PickSoulModel> GetSoul(int id, int heroId) { return state.souls.find(id, heroId); }
Ref<PickSoulConditionModel> GetSoulConditionModel(int id) { return state.soulConditions.find(id); }
RefList<PickFamiliarSoulModel> GetFamiliarSoulList(int id) { return state.familiarSouls.list(id); }
Ref<PickFamiliarSoulModel> GetFamiliarSoul(int id, int familiarId) { return state.familiarSouls.find(id, familiarId); }

}  // namespace PickItemDataSet
