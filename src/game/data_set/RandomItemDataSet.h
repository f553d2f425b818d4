#pragma once

#include "game/data/item_box/RandomModel.h"

/// The boxes that the server draws from, by a reward's `reward_id`. An unknown box is empty.
namespace RandomItemDataSet {

void InitModel(const Json& json);

/// The box's hero rows in table order. Nothing in the game calls it.
RefList<RandomHeroModel> GetHeroList(int id);
RefList<RandomResourceModel> GetResourceModel(int id);
Ref<RandomHeroConditionModel> GetHeroConditionModel(int id);
Ref<RandomEquipConditionModel> GetRandomEquipConditionModel(int id);
Ref<RandomFamiliarConditionModel> GetRandomFamiliarConditionModel(int id);

}  // namespace RandomItemDataSet
