/*
 * Sends the requests of the token shop, the skin shop and the mileage roulette. Each call parks
 * its callback in slots and the reply's handler picks it up there, so each request has room for
 * one waiting callback. The handlers store the shop's new state in ShopDataSet before the callback
 * runs, and purchases also apply the reply's items.
 */
#include "game/logic/ShopLogic.h"

#include "control/ui/UIManager.h"
#include "control/ui/UIType.h"
#include "game/data_set/ShopDataSet.h"
#include "game/logic/LostReply.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "util/MM.h"

namespace ShopLogic {

using namespace Operation;

namespace {

struct Slots {
  Callback<> _pageCb, _pageSkinCb, _viewSkinCb;
  Callback<RefList<ResultItem>> _buyTokenCb, _buySkinCb;
  Callback<RefList<ResultItem>, int> _mileageRouletteCb;
} slots;

}  // namespace

static void AfterPage(const Response& res) {
  ShopDataSet::SetPlayerShopToken(res.json[PlayerShopToken::KEY]);
  finish(slots._pageCb);
}

void Page(Callback<> cb) {
  slots._pageCb = std::move(cb);
  send("shop/page", {}, AfterPage);
}

static void AfterBuyToken(const Response& res) {
  ShopDataSet::SetPlayerShopToken(res.json[PlayerShopToken::KEY]);
  // The items are applied while the arguments are evaluated, so the callback runs with the rewards
  // already in place.
  finish(slots._buyTokenCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList));
}

void BuyToken(ShopTokenModel::ShopTokenType shopType, int id, int pickId, int count, Callback<RefList<ResultItem>> cb) {
  slots._buyTokenCb = std::move(cb);
  // The reread option fetches shop/page instead of sending the purchase again, so the purchase is
  // not repeated. It brings the token shop up to date and tells listeners by ShopTokenRefresh; it
  // does not run the buyer's callback.
  send("shop/buy_token", {{"shop_type", shopType}, {"id", id}, {"pick_id", pickId}, {"count", count}}, AfterBuyToken,
       {.reread = [] {
         LostReply::read("shop/page", {}, [](const Response& res) {
           ShopDataSet::SetPlayerShopToken(res.json[PlayerShopToken::KEY]);
           MM::pub(MM::Key::ShopTokenRefresh);
         });
       }});
}

static void AfterPageSkinShop(const Response& res) {
  ShopDataSet::SetPlayerShopSkin(res.json[PlayerShopSkin::KEY]);
  finish(slots._pageSkinCb);
}

void PageSkinShop(Callback<> cb) {
  slots._pageSkinCb = std::move(cb);
  send("shop/page_skin_shop", {}, AfterPageSkinShop);
}

static void AfterViewPopup(const Response& res) {
  ShopDataSet::SetPlayerShopSkin(res.json[PlayerShopSkin::KEY]);
  finishEndFirst(slots._viewSkinCb);
}

void ViewPopup(int id, Callback<> cb) {
  slots._viewSkinCb = std::move(cb);
  send("shop/view_skin_shop_popup", {{"shop_id", id}}, AfterViewPopup);
}

/// Lists the entry's own rewards, not the reply's items; an entry that reloaded tables dropped lists none.
static void AfterBuySkinShop(const Response& res, int id) {
  ShopDataSet::SetPlayerShopSkin(res.json[PlayerShopSkin::KEY]);
  // May be null, so both the list and the popup below depend on it. The callback runs in either
  // case, with an empty list when there is no entry.
  const auto entry = ShopDataSet::GetSkinModel(id);
  const auto rewards = entry ? entry->getRewardItemList() : RefList<ResultItem>{};
  // The returned list is dropped on purpose of the rule above: what is shown comes from the table
  // entry.
  applyResult(res, {.missions = false});
  endOverlay();
  if (entry) UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(rewards, {}, {}, wentToMail(res)));
  slots._buySkinCb(rewards);
}

void BuySkinShop(int id, Callback<RefList<ResultItem>> cb) {
  slots._buySkinCb = std::move(cb);
  // The id travels with the handler by value, since the reply is handled after this call has
  // returned.
  send("shop/buy_skin", {{"shop_id", id}}, [id](const Response& res) { AfterBuySkinShop(res, id); });
}

static void AfterMileageRoulette(const Response& res) {
  const auto gained = applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false});
  ShopDataSet::SetPlayerShopMileageRoulette(res.json[PlayerShopMileageRoulette::KEY]);
  // The server counts the slots from 1 and the callback from 0: a roulette_slot_id of 3 is passed
  // on as 2.
  finish(slots._mileageRouletteCb, gained, res.json["roulette_slot_id"].asInt() - 1);
}

void MileageRoulette(Callback<RefList<ResultItem>, int> cb, bool useMulti) {
  slots._mileageRouletteCb = std::move(cb);
  send("shop/mileage_roulette", {{"use_multi", useMulti}}, AfterMileageRoulette);
}

}  // namespace ShopLogic
