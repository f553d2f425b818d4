/*
 * Sends the research requests and writes their replies into the shared data sets. A sender parks
 * its callback in a static slot and calls send, which raises the overlay; the reply handler stores
 * the new state, lowers the overlay and then calls back, so the callback may send a further
 * request at once.
 */
#include "game/logic/LaboratoryLogic.h"

#include "game/data/feature/FeatureData.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/EngineDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/LaboratoryDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/logic/Operation.h"

namespace LaboratoryLogic {
namespace {

using namespace Operation;

// One slot per operation: calling it again before the reply arrives replaces the callback that the
// reply will run.
struct Slots {
  Callback<> _levelUpCb, _completeCb, _completeCashCb, _cancelCb;
} slots;

void storeResearch(const Response& res) {
  VelkorDataSet::SetPlayerVelkor(res.json[PlayerVelkor::KEY]);
  LaboratoryDataSet::setPlayerLaboratory(res.json["player_laboratory"]);
}

void storeFinishedResearch(const Response& res) {
  storeResearch(res);
  FeatureTypeManager::addFeatureData(FeatureData::FeatureListType::Laboratory, res.json["laboratory_feature_data"]);
  HeroDataSet::SetPlayerSoulLink(res.json["player_soul_link"]);
  HeroDataSet::updateHeroList(res.json["hero"]);
}

}  // namespace

void levelUp(int laboratoryId, Callback<> cb) {
  slots._levelUpCb = std::move(cb);
  send("laboratory/level_up", {{"laboratory_id", laboratoryId}}, [](const Response& res) {
    // The lambda runs inside applyResult, so capturing res by reference holds. The research goes
    // in after the items and is in place when the mission block is applied.
    applyResult(res, {.between = [&] { storeResearch(res); }});
    finishEndFirst(slots._levelUpCb);
  });
}

void complete(Callback<> cb, Callback<> failCb) {
  slots._completeCb = std::move(cb);
  send("laboratory/complete", {},
       [](const Response& res) {
         storeFinishedResearch(res);
         EngineDataSet::SetPlayerEngine(res.json["player_engine"]);
         finishEndFirst(slots._completeCb);
       },
       {.afterFailure = std::move(failCb)});
}

void completeCash(Callback<> cb) {
  slots._completeCashCb = std::move(cb);
  send("laboratory/complete_cash", {}, [](const Response& res) {
    storeFinishedResearch(res);
    // Here the research, feature and hero rows are stored before the items and missions, the
    // reverse of levelUp.
    applyResult(res);
    finishEndFirst(slots._completeCashCb);
  });
}

void cancel(Callback<> cb) {
  slots._cancelCb = std::move(cb);
  send("laboratory/cancel", {}, [](const Response& res) {
    // Cancelling applies the returned items without a mission block.
    applyResult(res, {.missions = false});
    VelkorDataSet::SetPlayerVelkor(res.json[PlayerVelkor::KEY]);
    finishEndFirst(slots._cancelCb);
  });
}

}  // namespace LaboratoryLogic
