#pragma once

#include <cstdint>
#include <string>

#include "base/BBNumber.h"
#include "base/Ref.h"
#include "game/data/CommonEnum.h"

class Json;
struct LaboratoryLevelModel;
struct LaboratoryModel;
struct PlayerLaboratory;

/// The laboratory's researches. Which one is running is part of `PlayerVelkor`.
namespace LaboratoryDataSet {

void initModel(const Json& json);
Ref<LaboratoryModel> getModel(int id);
RefList<LaboratoryModel> getModelList();
Ref<LaboratoryLevelModel> getLevelModel(int id, int level);

// After the player's bonuses; 0 where there is no further step.
BBNumber getLevelUpCost(int id, int level);
int64_t getLevelUpTime(int id, int level);

Ref<PlayerLaboratory> getPlayerLaboratory(int id);
/// Takes one record or an array.
void setPlayerLaboratory(const Json& json);

std::string GetName(int id);
std::string GetDesc(FeatureType type);

}  // namespace LaboratoryDataSet
