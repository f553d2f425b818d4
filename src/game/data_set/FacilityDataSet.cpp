/*
 * Holds the facility tables, the facilities the player has and the heroes placed in them, and
 * derives combat bonuses, costs and unlock state from these. InitModel comes first and empties
 * everything but the timers; player data is merged in afterwards. The map from hero to facility is
 * a derived index that no setter updates, so SetHeroFacilityInfo has to run after the facilities
 * change. Marks for new facilities live in the CSave store and not in the state, so InitModel
 * leaves them alone.
 */
#include "game/data_set/FacilityDataSet.h"

#include "base/Json.h"
#include "game/data/Table.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/velkor/PlayerFacility.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/Display.h"
#include "game/data_set/HeroDataSet.h"
#include "util/CSave.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/RemainTimer.h"

namespace FacilityDataSet {
namespace {

struct State {
  Table<FacilityModel, &FacilityModel::facility_type> models;
  Table<FacilityLevelModel, &FacilityLevelModel::facility_type, &FacilityLevelModel::level> levels;
  Table<PlayerFacility, &PlayerFacility::facility_type> facilities;
  // Derived from the heroes lists in facilities, and stale until SetHeroFacilityInfo rebuilds it.
  OrderedMap<int, FacilityType> facilityOfHero;
} state;

// Kept outside State, so that resetting the state does not replace the timers that callers hold by
// reference.
RemainTimer laboratoryTimer;
RemainTimer trainingTimer;

// The key is built from the enumerator's name, such as Kitchen_new. Renaming an enumerator would
// lose the marks already saved under the old name.
std::string newMarkKey(FacilityType type) { return enumName(type) + "_new"; }

// The caller picks the column through a member pointer, read from the row of the facility's
// present level. Without the facility the value is zero.
BBNumber levelValue(FacilityType type, BBNumber FacilityLevelModel::* value) {
  const auto facility = GetFacility(type);
  return facility ? *facility->getFacilityLevelModel().*value : BBNumber::Zero;
}

// The result is a multiplier, hence One when the player lacks the facility. Bonuses are added, not
// multiplied: a stat_value_1 of 1.2 with hero bonuses of 0.1 and 0.05 gives 1.35.
BBNumber factorWithHeroes(FacilityType type, StatType stat) {
  const auto facility = GetFacility(type);
  if (!facility) return BBNumber::One;
  BBNumber factor = facility->getFacilityLevelModel()->stat_value_1;
  for (int heroId : facility->heroes) {
    // Hero id 0 is an empty place and has no model to ask.
    if (heroId != 0) factor += HeroDataSet::getHeroModel(heroId)->GetHeroFacilityStatBonus(stat);
  }
  return factor;
}

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("facility_model_set");
  // Drops the player's facilities and the hero map along with the tables, so both must be supplied
  // again.
  state = {};
  state.models.load(set["facility_model"]);
  state.levels.load(set["facility_level_model"]);
  for (RemainTimer* timer : {&laboratoryTimer, &trainingTimer}) {
    timer->tickOff();
    // When either timer completes, the red dot is told to refresh.
    timer->completeCall = [] { MM::pub(MM::Key::VelkorReddot); };
  }
}

Ref<FacilityModel> GetFacilityModel(FacilityType type) { return state.models.find(type); }

RefList<FacilityModel> GetFacilityModelList() { return state.models.list(); }

Ref<FacilityLevelModel> GetFacilityLevelModel(FacilityType type, int level) { return state.levels.find(type, level); }

RefList<FacilityLevelModel> GetFacilityLevelModelList(FacilityType type) { return state.levels.list(type); }

// The table's cost passes through the DecFacilityCost feature before it is returned. A missing row
// is logged and gives zero, so zero alone does not mean that the upgrade is free.
BBNumber GetFacilityLevelUpCost(FacilityType type, int level) {
  const auto row = GetFacilityLevelModel(type, level);
  if (row) return FeatureTypeManager::getResultValue(FeatureType::DecFacilityCost, row->level_up_cost);
  Log::e("Get Facility level up cost error!! Level model is null.");
  return BBNumber::Zero;
}

void SetPlayerFacility(const Json& object) { state.facilities.merge(object); }

void SetPlayerFacilityList(const Json& array) { state.facilities.merge(array); }

// Unlike the two setters above, this also saves a "new" mark for each facility, which stays until
// RemoveNewFacility deletes it.
void SetNewPlayerFacilityList(const Json& array) {
  for (const auto& facility : rowsOf<PlayerFacility>(array)) {
    CSave::SetBool(newMarkKey(facility->facility_type), true);
    state.facilities.put(facility);
  }
}

Ref<PlayerFacility> GetFacility(FacilityType type) { return state.facilities.find(type); }

RefList<PlayerFacility> GetFacilityList() { return state.facilities.list(); }

bool IsNewFacility(FacilityType type) { return CSave::GetBool(newMarkKey(type)); }

void RemoveNewFacility(FacilityType type) { CSave::DelData(newMarkKey(type)); }

void SetHeroFacilityInfo() {
  // Clearing first removes heroes who have left their facility. A hero listed in two facilities
  // would end up with the later one.
  state.facilityOfHero.clear();
  for (const auto& facility : GetFacilityList()) {
    for (int heroId : facility->heroes) {
      if (heroId != 0) state.facilityOfHero[heroId] = facility->facility_type;
    }
  }
}

FacilityType GetHeroFacilityInfo(int heroId) { return valueOr(state.facilityOfHero, heroId, FacilityType::NONE); }

// The two enums are matched by name, so a new FacilityType needs a ContentsType spelled the same.
// Values outside the enum's list give NONE.
ContentsModel::ContentsType GetContentsType(FacilityType type) {
  return contains(enumValues<FacilityType>(), type) ? parseEnum<ContentsModel::ContentsType>(enumName(type)).value()
                                                    : ContentsModel::ContentsType::NONE;
}

// Decided by the contents rules alone, not by whether the player has a record of the facility.
bool IsFacilityUnlock(FacilityType type) { return ContentsDataSet::IsContentsUnlock(GetContentsType(type)); }

int GetFacilityUnlockLevel(FacilityType type) { return ContentsDataSet::GetContentsUnlockLevel(GetContentsType(type)); }

RemainTimer& LaboratoryRemainTimer() { return laboratoryTimer; }

RemainTimer& TrainingRoomRemainTimer() { return trainingTimer; }

BBNumber GetKitchenMaxHpBonus() { return factorWithHeroes(FacilityType::Kitchen, StatType::IncStageMaxHp); }

BBNumber GetStrategyAtkBonus() { return factorWithHeroes(FacilityType::StrategyRoom, StatType::IncStageAtk); }

BBNumber GetFamiliarAtkSpdBonus() {
  // stat_value_2 holds only the increase, so 0.15 becomes a factor of 1.15, and 1 without the
  // room.
  return BBNumber::One + levelValue(FacilityType::RemodelRoom, &FacilityLevelModel::stat_value_2);
}

int GetKitchenStageImmune() { return levelValue(FacilityType::Kitchen, &FacilityLevelModel::stat_value_2).toInt(); }

// Returns the bare value with no One added: zero, not one, means no bonus here.
BBNumber GetFamiliarAtkBonus() { return levelValue(FacilityType::RemodelRoom, &FacilityLevelModel::stat_value_1); }

std::string GetFacilityName(FacilityType type) { return textFor("VELKOR.FACILITY_{}", static_cast<int>(type)); }

std::string GetFacilityDesc(FacilityType type) { return textFor("VELKOR.FACILITY_DESC_{}", static_cast<int>(type)); }

std::string GetFeatureTypeName(FeatureType type) {
  return textFor("VELKOR.FACILITY_FEATURE_TYPE_{}", static_cast<int>(type));
}

engine::Sprite GetIcon(FacilityType type) {
  return spriteFor(AtlasName::BASE_POINT, "icon_facility_{}", static_cast<int>(type));
}

engine::Sprite GetBgSprite(FacilityType type) {
  return spriteFor(AtlasName::BASE_POINT, "facility_{}", static_cast<int>(type));
}

}  // namespace FacilityDataSet
