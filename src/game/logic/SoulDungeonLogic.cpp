/*
 * Sends the soul dungeon requests and stores the player's dungeon state from the replies in
 * SoulDungeonDataSet. Success callbacks wait in slots until the reply comes, one per request. Most
 * handlers store the state first, then apply rewards or missions, and run the callback last; a win
 * is different, because its new record arrives with the rewards.
 */
#include "game/logic/SoulDungeonLogic.h"

#include "control/ui/UIManager.h"
#include "control/ui/UIType.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/BattleResult.h"

namespace SoulDungeonLogic {
namespace {

using namespace Operation;

struct Slots {
  Callback<> _pageCb, _refreshCb, _refreshCashCb, _startCb, _startFailCb, _winCb, _loseCb;
  Callback<RefList<ResultItem>> _sweepCb;
} slots;

void storePlayer(const Response& res) { SoulDungeonDataSet::setPlayerSoulDungeon(res.json[PlayerSoulDungeon::KEY]); }

}  // namespace

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("soul_dungeon/page", {}, [](const Response& res) {
    storePlayer(res);
    finishEndFirst(slots._pageCb);
  });
}

void Refresh(Callback<> cb) {
  slots._refreshCb = std::move(cb);
  send("soul_dungeon/refresh", {}, [](const Response& res) {
    storePlayer(res);
    finishEndFirst(slots._refreshCb);
  });
}

void RefreshCube(Callback<> cb) {
  slots._refreshCashCb = std::move(cb);
  send("soul_dungeon/refresh_cube", {}, [](const Response& res) {
    storePlayer(res);
    // This refresh also carries a result to apply, which the free one does not.
    applyResult(res, {.missions = false});
    finishEndFirst(slots._refreshCashCb);
  });
}

void Start(int floorId, Callback<> cb, Callback<> failCb) {
  slots._startCb = std::move(cb);
  slots._startFailCb = std::move(failCb);
  send("soul_dungeon/start", {{"floor_id", floorId}},
       [](const Response& res) {
         storePlayer(res);
         applyMissions(res);
         // Runs once the state and the missions are stored, so the caller can build the battle
         // from them.
         finishEndFirst(slots._startCb);
       },
       {.onFailure = silently(&slots._startFailCb)});
}

void Win(int battleId, Callback<> cb, Callback<> failCb) {
  slots._winCb = std::move(cb);
  send("soul_dungeon/win", {{"battle_id", battleId}},
       [](const Response& res) {
         // Must be read before applyResult, which brings the new record; read afterwards, it would
         // equal the new floor and CheckUnlock could not tell what has changed. It also needs a
         // player state stored by an earlier reply.
         const int maxFloorBefore = SoulDungeonDataSet::playerSoulDungeon()->max_floor_id;
         // The mission block before the rewards, which bring the new record.
         SoulDungeonDataSet::setRewardItem(
             applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missionsFirst = true}));
         SoulDungeonDataSet::CheckUnlock(maxFloorBefore);
         finishEndFirst(slots._winCb);
       },
       {.afterFailure = std::move(failCb)});
}

void Lose(int battleId, Callback<> cb, Callback<> failCb) {
  slots._loseCb = std::move(cb);
  send("soul_dungeon/lose", {{"battle_id", battleId}},
       [](const Response& res) {
         storePlayer(res);
         UIManager::show(UI::Type::BattleResultSoul, BattleResultScreen::makeParam(false));
         finishEndFirst(slots._loseCb);
       },
       {.afterFailure = std::move(failCb)});
}

void Sweep(int floorId, Callback<RefList<ResultItem>> cb) {
  slots._sweepCb = std::move(cb);
  send("soul_dungeon/sweep", {{"floor_id", floorId}}, [](const Response& res) {
    // Stored before the rewards are applied, so the callback finds both the new state and the
    // gains.
    storePlayer(res);
    // The mission block before the rewards, as this reply has them.
    finishEndFirst(slots._sweepCb,
                   applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missionsFirst = true}));
  });
}

}  // namespace SoulDungeonLogic
