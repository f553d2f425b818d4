/*
 * Sends the restore request, then stores the relic, the heroes and the missions from the reply
 * before RelicChange is published and the callback runs, so that listeners read the new state.
 */
#include "game/logic/RelicLogic.h"

#include "game/data_set/RelicDataSet.h"
#include "game/logic/HeroLogic.h"
#include "game/logic/Operation.h"
#include "util/MM.h"

using namespace Operation;

namespace RelicLogic {
namespace {

Callback<> restoreCb;

}  // namespace

void restore(int relicId, Callback<> cb) {
  restoreCb = std::move(cb);
  send("relic/restore", {{"relic_id", relicId}}, [](const Response& res) {
    RelicDataSet::SetPlayerRelic(res.json["player_relic"]);
    HeroLogic::storeRoster(res);
    applyMissions(res);
    MM::pub(MM::Key::RelicChange);
    finish(restoreCb);
  });
}

}  // namespace RelicLogic
