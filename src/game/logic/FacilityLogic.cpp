/*
 * Sends the level-up and the hero placement of a facility, and stores the facility and its feature
 * data from the reply before the waiting callback is finished.
 */
#include "game/logic/FacilityLogic.h"

#include "game/data/feature/FeatureData.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/logic/Operation.h"

namespace FacilityLogic {
namespace {

using namespace Operation;

// Filled before sending and read when the reply comes, which is why the handlers need no captures.
// A second call of the same operation replaces the callback.
struct Slots {
  Callback<> _levelUpCb, _setHeroCb;
} slots;

}  // namespace

void levelUp(Morvek::FacilityType facilityType, Callback<> cb) {
  slots._levelUpCb = std::move(cb);
  send("facility/level_up", {{"facility_type", facilityType}}, [](const Response& res) {
    // Only the one facility that was raised comes back, whereas `setHero` receives the whole list.
    FacilityDataSet::SetPlayerFacility(res.json["player_facility"]);
    FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::Facility, res.json["facility_feature_data"]);
    applyResult(res);
    finishEndFirst(slots._levelUpCb);
  });
}

void setHero(Morvek::FacilityType facilityType, int heroId1, int heroId2, Callback<> cb) {
  slots._setHeroCb = std::move(cb);
  send("facility/set_hero", {{"facility_type", facilityType}, {"hero_id_1", heroId1}, {"hero_id_2", heroId2}},
       [](const Response& res) {
         FacilityDataSet::SetPlayerFacilityList(res.json["player_facility_list"]);
         FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::Facility, res.json["feature_data"]);
         // Is given nothing from the reply, so it has to follow the storing of the list.
         FacilityDataSet::SetHeroFacilityInfo();
         applyMissions(res);
         finishEndFirst(slots._setHeroCb);
       });
}

}  // namespace FacilityLogic
