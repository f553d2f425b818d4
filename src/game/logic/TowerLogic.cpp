/*
 * Sends the tower requests and copies each reply into the data sets before the caller's callback
 * runs. The callbacks wait in file-wide slots, one for each kind, so a new call replaces what the
 * last one left there. Start stores the battle id that End sends back, so End belongs after a
 * Start that succeeded.
 */
#include "game/logic/TowerLogic.h"

#include "game/data/tower/PlayerTower.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/logic/Operation.h"

namespace TowerLogic {
namespace {

using namespace Operation;

struct Slots {
  Callback<> towerCb, startCb, _startFailCb, endCb;
} slots;

}  // namespace

void towerPage(Callback<> cb) {
  slots.towerCb = std::move(cb);
  send("tower/page", {}, [](const Response& res) {
    TowerDataSet::setPlayerTower(res.json["player_tower"]);
    TowerDataSet::setTowerSeason(res.json["tower_season"]);
    MailDataSet::SetExistNewMail(res.json);
    TowerDataSet::SetIsFirstPage(res.json["first_tower_page"].asBool());
    TowerDataSet::SetBeforeFloor(res.json["before_tower"].asInt());
    RankingDataSet::setMyRankingTower(res.json["rank_tower_player"]);
    RankingDataSet::setRankingTowerList(res.json["rank_tower_all"]);
    finishEndFirst(slots.towerCb);
  });
}

void Start(bool isCash, Callback<> cb, Callback<> failCb) {
  slots.startCb = std::move(cb);
  // Assigned even when the caller gave no failCb, so that an earlier caller's callback is not left
  // behind to run for this request.
  slots._startFailCb = std::move(failCb);
  send("tower/tower_start", {{"is_cash", isCash}},
       [](const Response& res) {
         TowerDataSet::setPlayerTower(res.json["player_tower"]);
         PlayerDataSet::setPlayerCash(res.json["player_cash"]);
         TowerDataSet::SetBattleId(res.json["battle_id"].asInt());
         // The floor comes from the record stored by setPlayerTower above, not from the reply
         // itself, so that call has to stay first.
         TowerDataSet::SetBattleFloor(TowerDataSet::getPlayerTower()->floor);
         finish(slots.startCb);
       },
       {.onFailure = silently(&slots._startFailCb)});
}

void End(bool isWin, BBNumber remainHp, BBNumber dealDamage, Callback<> cb, Callback<> failCb) {
  slots.endCb = std::move(cb);
  send("tower/tower_end",
       {{"battle_id", TowerDataSet::battleId()},
        {"is_win", isWin},
        {"remain_hp", remainHp},
        {"deal_damage", dealDamage}},
       [isWin](const Response& res) {
         TowerDataSet::setPlayerTower(res.json["player_tower"]);
         // The id is dropped only in this success handler. After a failure it stays as it was, and
         // another End sends the same battle.
         TowerDataSet::SetBattleId(0);
         // A lost battle leaves this state as it stands and does not set it to false.
         if (isWin) TowerDataSet::SetAfterClearState(true);
         // The floor's reward, which the result shows, is the player's from here.
         applyResult(res);
         MailDataSet::SetExistNewMail(res.json);
         finishEndFirst(slots.endCb);
       },
       {.afterFailure = std::move(failCb)});
}

}  // namespace TowerLogic
