/*
 * Runs the server side of the fly island battles: the page, start, win, lose, sweep and ticket
 * purchase. `start` stores the battle id from its reply, and the handlers of `win` and `lose` set
 * it back to 0 once the server has accepted the end. Rewards of a win or a sweep are left in
 * `FlyIslandDataSet`, while those of a ticket purchase go straight to the callback.
 */
#include "game/logic/FlyIslandLogic.h"

#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data_set/AlchemyDataSet.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"

namespace FlyIslandLogic {
namespace {

using namespace Operation;

struct Slots {
  Callback<> _pageCb, _startCb, _startFailCb, _winCb, _loseCb, _sweepCb;
  Callback<RefList<ResultItem>> _buyTicketCb;
} slots;

// 0 until the first `start`. Nothing here resets it after a battle, so the island can still be
// asked for once the battle has ended.
int startedIslandId = 0;

void afterWin(const Response& res) {
  // Has to be read before the reply is applied, because applying it may open the alchemy.
  const bool wasAlchemyOpen = AlchemyDataSet::IsAlchemyOpen();
  const auto applied = applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.between = [&] {
                                     // Done only for an accepted win; after a failed request the
                                     // battle id stays as it was.
                                     FlyIslandDataSet::SetBattleId(0);
                                     FlyIslandDataSet::SetPlayerFlyIslandParty(res.json[PlayerFlyIslandParty::KEY]);
                                   }});
  FlyIslandDataSet::SetRewardItem(applied);
  // Set only on the change from closed to open. If the alchemy was open before the win, the flag
  // is left alone.
  if (!wasAlchemyOpen && AlchemyDataSet::IsAlchemyOpen()) AlchemyDataSet::isAlchemyUnlocked = true;
  finish(slots._winCb);
}

}  // namespace

void page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("fly_island/page", {},
       [](const Response& res) {
         FlyIslandDataSet::SetPlayerFlyIsland(res.json[PlayerFlyIsland::KEY]);
         FlyIslandDataSet::SetPlayerFlyIslandParty(res.json[PlayerFlyIslandParty::KEY]);
         // Called directly and not through `finish`, unlike the other operations here; the request
         // is sent as a background one.
         slots._pageCb();
       },
       {.background = true});
}

int battleFlyIslandId() { return startedIslandId; }

void start(int flyIslandId, int floor, Callback<> cb, Callback<> failCb) {
  // Written before the request goes out, so it already names the new island while the reply is
  // pending, and keeps doing so if the start fails.
  startedIslandId = flyIslandId;
  slots._startCb = std::move(cb);
  slots._startFailCb = std::move(failCb);
  send("fly_island/start", {{"fly_island_id", flyIslandId}, {"floor", floor}},
       [](const Response& res) {
         FlyIslandDataSet::SetPlayerFlyIsland(res.json[PlayerFlyIsland::KEY]);
         FlyIslandDataSet::SetBattleId(res.json["battle_id"].asInt());
         applyMissions(res);
         finish(slots._startCb);
       },
       {.onFailure = silently(&slots._startFailCb)});
}

void win(int battleId, Callback<> cb, Callback<> failCb) {
  slots._winCb = std::move(cb);
  send("fly_island/win", {{"battle_id", battleId}}, afterWin, {.afterFailure = std::move(failCb)});
}

void lose(int battleId, Callback<> cb, Callback<> failCb) {
  slots._loseCb = std::move(cb);
  send("fly_island/lose", {{"battle_id", battleId}},
       [](const Response& res) {
         FlyIslandDataSet::SetPlayerFlyIsland(res.json[PlayerFlyIsland::KEY]);
         FlyIslandDataSet::SetBattleId(0);
         finish(slots._loseCb);
       },
       {.afterFailure = std::move(failCb)});
}

void sweep(int flyIslandId, int stage, int count, Callback<> cb) {
  slots._sweepCb = std::move(cb);
  send("fly_island/sweep", {{"fly_island_id", flyIslandId}, {"stage", stage}, {"count", count}},
       [](const Response& res) {
         // Uses the same place as a win, so a sweep replaces the reward that the last win left.
         FlyIslandDataSet::SetRewardItem(applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne));
         finish(slots._sweepCb);
       });
}

void buyTicket(int buyCount, Callback<RefList<ResultItem>> cb) {
  slots._buyTicketCb = std::move(cb);
  send("fly_island/buy_ticket", {{"buy_count", buyCount}}, [](const Response& res) {
    finish(slots._buyTicketCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList));
  });
}

}  // namespace FlyIslandLogic
