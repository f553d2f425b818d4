#pragma once

#include <cstdint>
#include <string>

#include "base/BBNumber.h"
#include "base/Ref.h"
#include "game/data/CommonEnum.h"

class CombatUnitInfo;
class Json;
struct PlayerTraining;
struct TrainingLevelModel;
struct TrainingModel;

/// The training room's trainings. Which one is running is part of `PlayerVelkor`.
namespace TrainingDataSet {

void initModel(const Json& json);
Ref<TrainingModel> getModel(int id);
RefList<TrainingModel> getModelList();
Ref<TrainingLevelModel> getLevelModel(int id, int level);

// After the player's bonuses; 0 where there is no further step.
BBNumber getLevelUpCost(const Ref<TrainingLevelModel>& row);
int64_t getLevelUpTime(const Ref<TrainingLevelModel>& row);
/// The cost by training and level. Nothing in the game calls it.
BBNumber getLevelUpCost(int id, int level);
/// The time by training and level. Nothing in the game calls it.
int64_t getLevelUpTime(int id, int level);

Ref<PlayerTraining> getPlayerTraining(int id);
RefList<PlayerTraining> getPlayerTrainingList();
/// Takes one record or an array.
void setPlayerTraining(const Json& json);

/// What `trainings` add to a stat of the unit, as a fraction.
float GetTrainingStat(const RefList<PlayerTraining>& trainings, const CombatUnitInfo& info, StatType type);
/// The same for the player's own.
float GetTrainingStat(const CombatUnitInfo& info, StatType type);

std::string GetName(int id);
std::string GetDesc(int id);

}  // namespace TrainingDataSet
