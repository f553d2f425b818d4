/*
 * Fetches the velkor page with its facilities, and changes the velkor in use. Each reply is stored
 * in the data sets first and the callback from the slot runs last, so the caller can read the new
 * state at once.
 */
#include "game/logic/VelkorLogic.h"

#include "game/data/feature/FeatureData.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/FacilityDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/logic/Operation.h"

namespace VelkorLogic {
namespace {

using namespace Operation;

struct Slots {
  Callback<> _pageCb, _changeCb;
} slots;

}  // namespace

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("velkor/page", {}, [](const Response& res) {
    VelkorDataSet::SetPlayerVelkor(res.json["velkor"]);
    FacilityDataSet::SetPlayerFacilityList(res.json["facility_list"]);
    FacilityDataSet::SetNewPlayerFacilityList(res.json["new_facility_list"]);
    // Gets nothing from the reply, so it stands after the two facility lists have been stored.
    FacilityDataSet::SetHeroFacilityInfo();
    FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::Facility, res.json["facility_feature_data"]);
    finish(slots._pageCb);
  });
}

void Change(int velkorId, Callback<> cb) {
  slots._changeCb = std::move(cb);
  send("velkor/change", {{"velkor_id", velkorId}}, [](const Response& res) {
    VelkorDataSet::SetPlayerVelkor(res.json[PlayerVelkor::KEY]);
    // The missions alone are applied here, with no result block as in a purchase or a level-up.
    applyMissions(res);
    finishEndFirst(slots._changeCb);
  });
}

}  // namespace VelkorLogic
