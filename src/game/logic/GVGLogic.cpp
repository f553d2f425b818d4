/*
 * Sends the GVG operations and stores their replies in `GVGDataSet`: the page, the battle, the
 * sweep, the purchases and the pass claims, plus a check that plays one story cutscene. Callbacks
 * wait in `slots` until the reply has been stored and applied. Rewards go to the callback, except
 * those of a battle, which are left in the data set. Wherever a reply is applied here, `missions`
 * is switched off.
 */
#include "game/logic/GVGLogic.h"

#include <string>

#include "base/Json.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/logic/CutsceneLogic.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"

namespace GVGLogic {
namespace {

using namespace Operation;

// `PlayGVGCutscene` ties these two together: the scene belongs to this floor alone.
constexpr int StoryFloor = 16;
constexpr int StoryCutscene = 20002;

// The three claims have a slot each although they share `claim`, so one does not displace the
// callback of another.
struct Slots {
  Callback<> _pageCb, _battleStartCb, _battleStartFailCb, _battleEndCb;
  Callback<Ref<ResultItem>> _buyTicketCb;
  Callback<RefList<ResultItem>> _sweepCb, _buyShopCb, _clearBaseCb, _clearGoldCb, _clearAllCb;
} slots;

// For replies that carry both the player's state and the floors. The start of a battle brings only
// the first and stores it by itself.
void storeProgress(const Json& reply) {
  GVGDataSet::SetPlayerGVG(reply[PlayerGVG::KEY]);
  GVGDataSet::SetPlayerFloor(reply[PlayerGVGFloor::KEY]);
}

// The common path of the three pass claims. `slot` is captured by reference and used when the
// reply arrives, long after this function has returned, so it must be a member of `slots`; a local
// or temporary callback would be gone by then.
void claim(std::string path, Form params, const Callback<RefList<ResultItem>>& slot) {
  send(std::move(path), std::move(params), [&slot](const Response& res) {
    GVGDataSet::SetPlayerGVGPass(res.json[PlayerGVGPass::KEY]);
    // The gains of a claim are merged before they are handed over; a sweep or a shop purchase
    // passes its list on as it comes.
    finish(slot, ResultItemUtil::MergeResultItemList(
                     applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false})));
  });
}

}  // namespace

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("gvg/page", {}, [](const Response& res) {
    GVGDataSet::SetSeason(res.json["gvg_season"]);
    storeProgress(res.json);
    GVGDataSet::SetPlayerGVGPass(res.json[PlayerGVGPass::KEY]);
    // The shop's counts come with the page too: without them a restart would offer again what was bought.
    GVGDataSet::SetPlayerShop(res.json[PlayerGVGShop::KEY]);
    finish(slots._pageCb);
  });
}

void BattleStart(int floor, Callback<> cb, Callback<> failCb) {
  slots._battleStartCb = std::move(cb);
  slots._battleStartFailCb = std::move(failCb);
  send("gvg/battle_start", {{"floor", floor}},
       [](const Response& res) {
         GVGDataSet::SetPlayerGVG(res.json[PlayerGVG::KEY]);
         finish(slots._battleStartCb);
       },
       {.onFailure = silently(&slots._battleStartFailCb)});
}

void BattleEnd(int battleId, int battleFloor, int level, BBNumber damage, Callback<> cb, Callback<> failCb) {
  slots._battleEndCb = std::move(cb);
  send("gvg/battle_end", {{"battle_id", battleId}, {"battle_floor", battleFloor}, {"level", level}, {"damage", damage}},
       [](const Response& res) {
         storeProgress(res.json);
         // The callback takes no argument, so the rewards must be in the data set before the slot
         // is finished.
         GVGDataSet::SetBattleRewardList(
             applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
         finish(slots._battleEndCb);
       },
       {.afterFailure = std::move(failCb)});
}

void Sweep(int floor, int count, Callback<RefList<ResultItem>> cb) {
  slots._sweepCb = std::move(cb);
  send("gvg/sweep", {{"floor", floor}, {"count", count}}, [](const Response& res) {
    finish(slots._sweepCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
  });
}

void BuyTicket(int count, Callback<Ref<ResultItem>> cb) {
  slots._buyTicketCb = std::move(cb);
  send("gvg/buy_ticket", {{"count", count}}, [](const Response& res) {
    finish(slots._buyTicketCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missions = false}));
  });
}

void BuyShop(int shopId, int pickId, int count, Callback<RefList<ResultItem>> cb) {
  slots._buyShopCb = std::move(cb);
  send("gvg/buy_shop", {{"shop_id", shopId}, {"pick_id", pickId}, {"count", count}}, [](const Response& res) {
    // Stores the new purchase counts before the callback, which may draw the shop again.
    GVGDataSet::SetPlayerShop(res.json[PlayerGVGShop::KEY]);
    finish(slots._buyShopCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false}));
  });
}

void ClearBase(int level, Callback<RefList<ResultItem>> cb) {
  // The assignment yields the slot itself and not the parameter, so `claim` receives a reference
  // that stays valid. It is evaluated before `claim` starts, which means the callback is in place
  // when the request goes out.
  claim("gvg/base_clear", {{"level", level}}, slots._clearBaseCb = std::move(cb));
}

void ClearGold(int level, Callback<RefList<ResultItem>> cb) {
  claim("gvg/gold_clear", {{"level", level}}, slots._clearGoldCb = std::move(cb));
}

void ClearAll(Callback<RefList<ResultItem>> cb) { claim("gvg/all_clear", {}, slots._clearAllCb = std::move(cb)); }

void PlayGVGCutscene() {
  // Needs a `PlayerGVG` stored beforehand, as `Page` and both battle replies do. The floor must
  // match exactly: on 16 the scene plays if it has not been seen, on 15 or 17 nothing happens.
  if (GVGDataSet::playerGVG()->floor == StoryFloor && !ContentsDataSet::IsHaveSeenCutscene(StoryCutscene))
    CutsceneLogic::CutscenePlay(StoryCutscene, false);
}

}  // namespace GVGLogic
