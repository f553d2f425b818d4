#pragma once

#include <string>

#include "base/BBNumber.h"
#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "game/data/CommonEnum.h"
#include "game/data/contents/ContentsModel.h"

class Json;
class RemainTimer;
struct FacilityLevelModel;
struct FacilityModel;
struct PlayerFacility;

/// The vessel's facilities, the heroes placed in them, and their bonuses in battle.
namespace FacilityDataSet {

using Morvek::FacilityType;

void InitModel(const Json& json);
Ref<FacilityModel> GetFacilityModel(FacilityType type);
RefList<FacilityModel> GetFacilityModelList();
Ref<FacilityLevelModel> GetFacilityLevelModel(FacilityType type, int level);
/// Nothing in the game calls it.
RefList<FacilityLevelModel> GetFacilityLevelModelList(FacilityType type);
/// To raise a facility from `level`, in essence, after the player's bonuses; 0, with an error, for a level without a
/// row.
BBNumber GetFacilityLevelUpCost(FacilityType type, int level);

void SetPlayerFacility(const Json& object);
/// Leaves the index of placed heroes to `SetHeroFacilityInfo`.
void SetPlayerFacilityList(const Json& array);
/// Also marks them as new, until `RemoveNewFacility`.
void SetNewPlayerFacilityList(const Json& array);
Ref<PlayerFacility> GetFacility(FacilityType type);
RefList<PlayerFacility> GetFacilityList();
bool IsNewFacility(FacilityType type);
void RemoveNewFacility(FacilityType type);

void SetHeroFacilityInfo();
FacilityType GetHeroFacilityInfo(int heroId);

ContentsModel::ContentsType GetContentsType(FacilityType type);
bool IsFacilityUnlock(FacilityType type);
/// Nothing in the game calls it.
int GetFacilityUnlockLevel(FacilityType type);

// Each publishes `VelkorReddot` when it runs out.
RemainTimer& LaboratoryRemainTimer();
RemainTimer& TrainingRoomRemainTimer();

// Factors: 1 without the facility.
BBNumber GetKitchenMaxHpBonus();
BBNumber GetStrategyAtkBonus();
BBNumber GetFamiliarAtkSpdBonus();
// Addends: 0 without the facility.
int GetKitchenStageImmune();
BBNumber GetFamiliarAtkBonus();

std::string GetFacilityName(FacilityType type);
std::string GetFacilityDesc(FacilityType type);
std::string GetFeatureTypeName(FeatureType type);
engine::Sprite GetIcon(FacilityType type);
engine::Sprite GetBgSprite(FacilityType type);

}  // namespace FacilityDataSet
