/*
 * Reads a facility's description, its level rows and the player's own facility from JSON. The
 * player's record stores just type, level and heroes; costs and values come from the facility
 * tables, looked up by type and level at the time of the call, so a changed level takes effect
 * without refilling anything.
 */
#include "game/data/velkor/PlayerFacility.h"

#include "game/data/CommonEnumUtil.h"
#include "game/data_set/FacilityDataSet.h"

namespace {

std::string abilityName(StatType stat, FeatureType feature) {
  return stat != StatType::None ? CommonEnumUtil::getStatTypeLocaleFull(stat)
                                : FacilityDataSet::GetFeatureTypeName(feature);
}

}  // namespace

void FacilityModel::setdata(const Json& json) {
  BEAN_FILL(json, facility_type);
  read(json, "stat_type_1", statType1);
  read(json, "stat_type_2", statType2);
  read(json, "feature_type_1", featureType1);
  read(json, "feature_type_2", featureType2);
}

// Groups the two facility types whose levels gate researches and trainings.
bool FacilityModel::isResearchFacility() const {
  return facility_type == Morvek::FacilityType::Laboratory || facility_type == Morvek::FacilityType::TrainingRoom;
}

std::string FacilityModel::getAbilityName1() const { return abilityName(statType1, featureType1); }

std::string FacilityModel::getAbilityName2() const { return abilityName(statType2, featureType2); }

void FacilityLevelModel::setdata(const Json& json) {
  BEAN_FILL(json, level, level_up_cost, facility_type, stat_value_1, stat_value_2, feature_value_1, feature_value_2);
}

void PlayerFacility::setdata(const Json& json) {
  BEAN_FILL(json, level, facility_type);
  // A missing hero reads as 0, the mark of an empty place.
  heroes = {json["hero1"].asInt(0), json["hero2"].asInt(0)};
}

Ref<FacilityModel> PlayerFacility::getModel() const { return FacilityDataSet::GetFacilityModel(facility_type); }

Ref<FacilityLevelModel> PlayerFacility::getFacilityLevelModel() const {
  return FacilityDataSet::GetFacilityLevelModel(facility_type, level);
}

Ref<FacilityLevelModel> PlayerFacility::getFacilityNextLevelModel() const {
  // Returns no row when the table ends at the current level, and `isMaxLevel` relies on that: with
  // rows up to 10, level 9 finds row 10, while level 10 finds none.
  return FacilityDataSet::GetFacilityLevelModel(facility_type, level + 1);
}

bool PlayerFacility::isMaxLevel() const { return !getFacilityNextLevelModel(); }
