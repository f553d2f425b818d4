/*
 * Sends the training requests, stores the velkor and training records from the replies and then
 * runs the callback waiting in the request's slot. Both ways of completing a training also refresh
 * the battle under way, which levelUp and cancel leave alone.
 */
#include "game/logic/TrainingLogic.h"

#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/data/velkor/PlayerVelkor.h"
#include "game/data_set/TrainingDataSet.h"
#include "game/data_set/VelkorDataSet.h"
#include "game/logic/Operation.h"

namespace TrainingLogic {
namespace {

using namespace Operation;

struct Slots {
  Callback<> _levelUpCb, _completeCb, _completeCashCb, _cancelCb;
} slots;

void storeTraining(const Response& res) {
  VelkorDataSet::SetPlayerVelkor(res.json[PlayerVelkor::KEY]);
  TrainingDataSet::setPlayerTraining(res.json["player_training"]);
}

/// A finished training counts at once for the knights who are fighting, not only from the next party on.
void strengthenRunningBattle() {
  // Training can finish with no battle set up, or before the battle has its player group. Either
  // way there is nothing to refresh and the call does nothing.
  if (CombatMain::isInit() && CombatMain::instance->m_playerGroup) CombatMain::instance->m_playerGroup->RefreshStats();
}

}  // namespace

void levelUp(int trainingId, Callback<> cb) {
  slots._levelUpCb = std::move(cb);
  send("training/level_up", {{"training_id", trainingId}}, [](const Response& res) {
    applyResult(res, {.missions = false});
    storeTraining(res);
    finishEndFirst(slots._levelUpCb);
  });
}

void complete(Callback<> cb, Callback<> failCb) {
  slots._completeCb = std::move(cb);
  send("training/complete", {},
       [](const Response& res) {
         storeTraining(res);
         // Follows storeTraining, so that the new records are in place by the time the fighters'
         // stats are worked out again.
         strengthenRunningBattle();
         finishEndFirst(slots._completeCb);
       },
       {.afterFailure = std::move(failCb)});
}

void completeCash(Callback<> cb) {
  slots._completeCashCb = std::move(cb);
  send("training/complete_cash", {}, [](const Response& res) {
    storeTraining(res);
    strengthenRunningBattle();
    applyResult(res);
    finishEndFirst(slots._completeCashCb);
  });
}

void cancel(Callback<> cb) {
  slots._cancelCb = std::move(cb);
  send("training/cancel", {}, [](const Response& res) {
    applyResult(res, {.missions = false});
    // Unlike the other handlers this one does not go through storeTraining: it reads the velkor
    // record and no training record from the reply.
    VelkorDataSet::SetPlayerVelkor(res.json[PlayerVelkor::KEY]);
    finishEndFirst(slots._cancelCb);
  });
}

}  // namespace TrainingLogic
