#pragma once

#include "game/data/item_box/PickModel.h"

/// The boxes from which the player chooses, by a reward's `reward_id`. An unknown box is empty.
namespace PickItemDataSet {

void InitModel(const Json& json);

RefList<PickHeroModel> GetHeroList(int id);
Ref<PickHeroConditionModel> GetHeroConditionModel(int id);
RefList<PickEquipModel> GetEquipList(int id);
Ref<PickEquipConditionModel> GetEquipConditionModel(int id);
RefList<PickSoulModel> GetSoulList(int id);
Ref<PickSoulModel> GetSoul(int id, int heroId);
Ref<PickSoulConditionModel> GetSoulConditionModel(int id);
RefList<PickFamiliarSoulModel> GetFamiliarSoulList(int id);
Ref<PickFamiliarSoulModel> GetFamiliarSoul(int id, int familiarId);

}  // namespace PickItemDataSet
