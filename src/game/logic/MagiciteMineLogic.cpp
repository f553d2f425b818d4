/*
 * Runs the magicite mine's requests: starting and ending a battle, sweeping, and buying tickets.
 * Each reply first replaces the stored mine state, then applies its items or missions, and at last
 * calls back while the overlay is still up. Callbacks wait in static slots, and results reach the
 * caller either as a callback argument or, for a battle's end, through MagiciteMineDataSet.
 */
#include "game/logic/MagiciteMineLogic.h"

#include "game/data/mine/PlayerMagiciteMine.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/MagiciteMineDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"

namespace MagiciteMineLogic {
namespace {

using namespace Operation;

struct Slots {
  Callback<> _battleStartCb, _battleStartFailCb, _battleEndCb;
  Callback<RefList<ResultItem>> _sweepCb;
  Callback<Ref<ResultItem>> _buyTicketCb, _buyTicketAdvCb;
} slots;

void storePlayer(const Response& res) { MagiciteMineDataSet::SetPlayerMagiciteMine(res.json[PlayerMagiciteMine::KEY]); }

}  // namespace

void BattleStart(int stage, Callback<> cb, Callback<> failCb) {
  // Both slots are filled before send, because the failure handler holds the address of its slot
  // and reads it when the failure arrives.
  slots._battleStartCb = std::move(cb);
  slots._battleStartFailCb = std::move(failCb);
  send("magicite_mine/battle_start", {{"stage", stage}},
       [](const Response& res) {
         storePlayer(res);
         // Starting a battle applies a mission block but no items, so applyMissions is called
         // directly.
         applyMissions(res);
         finish(slots._battleStartCb);
       },
       {.onFailure = silently(&slots._battleStartFailCb)});
}

void BattleEnd(int battleId, int level, Callback<> cb, Callback<> failCb) {
  slots._battleEndCb = std::move(cb);
  send("magicite_mine/battle_end", {{"battle_id", battleId}, {"level", level}},
       [](const Response& res) {
         storePlayer(res);
         // applyResult has applied the items and missions by the time the gains are kept, and the
         // callback can then read them from the data set.
         MagiciteMineDataSet::SetBattleReward(applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList));
         // failCb has no slot of its own: it travels with the request as afterFailure, so the
         // common error handling still runs before it.
         finish(slots._battleEndCb);
       },
       {.afterFailure = std::move(failCb)});
}

void Sweep(int stage, int count, Callback<RefList<ResultItem>> cb) {
  slots._sweepCb = std::move(cb);
  send("magicite_mine/sweep", {{"stage", stage}, {"count", count}}, [](const Response& res) {
    storePlayer(res);
    // The argument is evaluated before finish runs, so the gains are already applied when the
    // callback receives them.
    finish(slots._sweepCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList));
  });
}

void BuyTicket(Callback<Ref<ResultItem>> cb) {
  slots._buyTicketCb = std::move(cb);
  send("magicite_mine/buy_ticket", {}, [](const Response& res) {
    storePlayer(res);
    // The mission block before the rewards, as this reply has them.
    finish(slots._buyTicketCb,
           applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missionsFirst = true}));
  });
}

void BuyTicketAdv(Callback<Ref<ResultItem>> cb) {
  slots._buyTicketAdvCb = std::move(cb);
  send("magicite_mine/buy_ticket_adv", {}, [](const Response& res) {
    storePlayer(res);
    // Stored before applyResult, so the mission block and rewards meet the updated adv state.
    AdvContentsDataSet::SetPlayerAdv(res.json["player_adv"]);
    // The mission block before the rewards, as this reply has them.
    finish(slots._buyTicketAdvCb,
           applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missionsFirst = true}));
  });
}

}  // namespace MagiciteMineLogic
