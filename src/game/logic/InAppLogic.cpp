/*
 * Runs the shop's purchases from the buy button to the delivered goods. Gifts and ad products go
 * straight to `BuyFreeInapp`. A paid entry passes through the purchase popup, `CheckInApp` and
 * `AfterCheck`, which either spends red diamonds or starts the store's purchase; the store's
 * answer comes back through `ClientPurchased`, which has the receipt verified. Red diamonds,
 * receipts and wallet payments all end in `deliver`, which stores the reply and shows the goods.
 * Callbacks wait in `slots`, and `_onIapLoad` keeps receipts to one at a time.
 */
#include "game/logic/InAppLogic.h"

#include <utility>

#include "base/Containers.h"
#include "base/Text.h"
#include "control/network/SSManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIType.h"
#include "game/data/Table.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data/pass/PassModel.h"
#include "game/data/shop/PurchaseBonus.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/GVGDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "game/services/AdsManager.h"
#include "game/services/StoreManager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/Setting.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace InAppLogic {

using namespace Operation;

namespace {

// The `buy_type` of entries paid in the game's own currency. `AfterCheck` sends any other value to
// the store.
constexpr int ForRedDiamonds = 1;

// One callback per operation: calling an operation again before its reply replaces the callback
// that is waiting.
struct Slots {
  Callback<> _pageCb, _checkCb, _buyInappCb;
  Callback<RefList<ShopFirstPurchaseModel>> _firstRewardCb;
  Callback<RefList<ResultItem>> _clearMissionCb;
} slots;

// True from the moment a receipt is sent until its reply or failure. Both ends must reset it, or
// `ClientPurchased` would drop every later receipt until a restart.
bool _onIapLoad = false;

// An entry without a store row yields an empty code, so a red diamond purchase can be sent without
// one.
std::string codeOf(const Ref<InAppProviderModel>& storeRow) { return storeRow ? storeRow->code : ""; }

// One reply may confirm several products: "a,,b" gives "a" and "b", and a missing field gives an
// empty list.
std::vector<std::string> codesOf(const Response& res) {
  return text::split(res.json["code"].text(""), ",", text::Empty::Skip);
}

/// From the reply first, since the store may hand over a receipt of an earlier run; a reply that names no product is
/// taken for the purchase started last.
Ref<ShopInAppModel> boughtEntry(const Response& res) {
  // A missing id is read as 0. When no entry is found under the id, the search goes on by store
  // code.
  if (const auto entry = InAppDataSet::GetInAppModel(res.json["inapp_user"]["shop_inapp_id"].asInt(0))) return entry;
  const auto codes = codesOf(res);
  const auto storeRow =
      codes.empty() ? InAppDataSet::BuyInAppProviderModel() : InAppDataSet::GetInAppProviderModelByCode(codes.front());
  // The store row and the entry are tied by `key`, not by id. The result may be null, which
  // `deliver` accepts.
  return storeRow ? InAppDataSet::GetInAppModelByKey(storeRow->key) : nullptr;
}

/// The popup says that the goods are in the mailbox only when the reply put them there. The mileage that a paid
/// purchase earns is no part of the product, and is listed with its contents as the reply gave it.
void showPurchase(const ShopInAppModel& entry, bool isMail, const RefList<ResultItem>& applied) {
  const auto product = entry.shopInAppProductModel();
  if (!product) return;
  const bool isPass = product->productType == InAppProductType::Pass;
  // A pass is shown as one item standing for the product; any other product is shown by its
  // contents.
  auto rewards = isPass ? RefList<ResultItem>{product->toResultItem()} : product->getRewardItemList(entry.id);
  // Just the acquired mileage is taken from the applied rewards. The contents are already listed
  // from the product, so adding everything would show them twice.
  append(rewards, ResultItemUtil::MergeResultItemList(filtered(applied, [](const Ref<ResultItem>& item) {
           return item->target == ResultItem::Target::Mileage && item->type == ResultItem::Type::Acquire;
         })));
  // An offer may stand over rewards that are still up, such as a guide claim's.
  UIManager::showRewardsInTurn(
      PopupRewardListScreen::MakeParam(rewards, {}, [] { MM::pub(MM::Key::ShopInAppRefresh); }, isMail && !isPass));
}

void storePasses(const Response& res) {
  const Json contents = res.json[PlayerPassContents::KEY], season = res.json[PlayerPassSeason::KEY],
             floors = res.json["player_gvg_pass"];
  // Most purchases touch no pass, and without this test their replies would overwrite the stored
  // passes with nothing. One block is enough to go on, and then all three setters run, even for a
  // block that is absent.
  if (!contents && !season && !floors) return;
  PassDataSet::SetPlayerPassContents(contents);
  PassDataSet::SetPlayerPassSeason(season);
  GVGDataSet::SetPlayerGVGPass(floors);
  MM::pub(MM::Key::PassSeasonUpdate);
  MM::pub(MM::Key::PassContentsUpdate);
}

/// Applies a paid purchase. Without `entry` only the popup is left out.
void deliver(const Response& res, const Ref<ShopInAppModel>& entry) {
  // The purchase record goes in first and the popup comes near the end, so whatever opens with the
  // popup finds counters, passes and mail already up to date.
  InAppDataSet::updateInappUser(res.json);
  const auto applied = applyResult(res, {.between = [&] {
                                     AdvContentsDataSet::SetPlayerAdv(res.json[PlayerAdv::KEY]);
                                     PlayerDataSet::setPlayer(res.json);
                                     MailDataSet::SetExistNewMail(res.json);
                                   }});
  // The overlay ends before the popup is queued, not after it.
  endOverlay();
  InAppDataSet::SetPlayerShopFirstPurchase(res.json[PlayerShopFirstPurchase::KEY]);
  InAppDataSet::SetPlayerShopRepeatPurchase(res.json[PlayerShopRepeatPurchase::KEY]);
  InAppDataSet::SetPlayerShopRepeatPurchaseMission(res.json[PlayerShopRepeatPurchaseMission::KEY]);
  storePasses(res);
  if (entry) showPurchase(*entry, wentToMail(res), applied);
  InAppDataSet::updateInappUserList(res.json["chain_inapp_user_list"]);
}

}  // namespace

static void AfterPage(const Response& res) {
  // The catalogue is rebuilt before the player's purchase record is applied to it. An entry held
  // from before the reload may no longer be the one that the data set returns, which is why later
  // steps tend to pass ids.
  InAppDataSet::InitModel(res.json);
  InAppDataSet::updateInappUser(res.json);
  finish(slots._pageCb);
}

void Page(Callback<> cb, Callback<> failCb) {
  slots._pageCb = std::move(cb);
  send("in_app/page", {}, AfterPage, {.afterFailure = std::move(failCb)});
}

/// A catalogue reloaded while the claim was on its way may no longer hold the entry: the gift is still applied, and
/// only its popup, which lists the entry's rewards, is left out.
static void AfterBuyFreeInapp(const Response& res, int id, bool isAdv) {
  // The entry is looked up again by id, and its rewards are read before the reply changes
  // anything. `product` is then both the source of the list and the sign that a popup can be
  // shown.
  const auto entry = InAppDataSet::GetInAppModel(id);
  const auto product = entry ? entry->shopInAppProductModel() : nullptr;
  const auto rewards = product ? product->getRewardItemList(id) : RefList<ResultItem>{};
  AdvContentsDataSet::SetPlayerAdv(res.json[PlayerAdv::KEY]);
  // This reply has the mission block first, then the purchase, then the rewards.
  applyResult(res, {.between = [&] { InAppDataSet::updateInappUser(res.json); }, .missionsFirst = true});
  endOverlay();
  if (product) UIManager::showRewardsInTurn(PopupRewardListScreen::MakeParam(rewards, {}, {}, wentToMail(res), isAdv));
  InAppDataSet::updateInappUserList(res.json["chain_inapp_user_list"]);
  MM::pub(MM::Key::ShopInAppRefresh);
  // Called directly because the overlay has already ended. By now the chained entries are stored
  // and the shop has been told to refresh.
  slots._buyInappCb();
}

void BuyFreeInapp(int id, Callback<> cb, bool isAdv) {
  slots._buyInappCb = std::move(cb);
  send("in_app/buy_free_inapp", {{"id", id}, {"is_adv", isAdv}},
       [=](const Response& res) { AfterBuyFreeInapp(res, id, isAdv); });
}

static void AfterFirstPaidReward(const Response& res) {
  InAppDataSet::SetPlayerShopFirstPurchase(res.json[PlayerShopFirstPurchase::KEY]);
  // The days' rewards, which the popup shows by their rows, are the player's from here.
  applyResult(res, {.missions = false});
  // The callback gets the table rows named in the reply, not the items that were applied. The
  // refresh follows it, once the first purchase record is stored.
  finishEndFirst(slots._firstRewardCb, rowsOf<ShopFirstPurchaseModel>(res.json["reward_list"]));
  MM::pub(MM::Key::ShopInAppRefresh);
}

void FirstPaidReward(Callback<RefList<ShopFirstPurchaseModel>> cb) {
  slots._firstRewardCb = std::move(cb);
  send("in_app/first_paid_reward", {}, AfterFirstPaidReward);
}

static void AfterClearRepeatPurchaseMission(const Response& res) {
  InAppDataSet::UpdatePlayerShopRepeatPurchaseMission(res.json[PlayerShopRepeatPurchaseMission::KEY]);
  // The mission record is stored before this line, and the rewards are applied while the argument
  // is evaluated, so the callback sees both.
  finish(slots._clearMissionCb, applyResult(res, {.missions = false}));
}

void ClearRepeatPurchaseMission(int id, int idx, Callback<RefList<ResultItem>> cb) {
  slots._clearMissionCb = std::move(cb);
  send("in_app/clear_repeat_purchase_mission", {{"id", id}, {"idx", idx}}, AfterClearRepeatPurchaseMission);
}

void Review() {
  send("in_app/review", {}, [](const Response& res) {
    ContentsDataSet::SetPlayerContents(res.json["player_contents"], false);
    endOverlay();
  });
}

void callbackBuy(Ref<ShopInAppModel> entry) {
  if (entry->isSoldOut()) return UIManager::playToast(Locale::get("SERVER_lack_count"));
  // What an ad earned is claimed as an ad's, so that the server can tell it from a free claim.
  const auto afterAd = [id = entry->id] { BuyFreeInapp(id, {}, true); };
  switch (entry->productType()) {
    case InAppProductType::Ad:
      return AdsManager::Show(AdsManager::AdType::ShopInApp, afterAd);
    case InAppProductType::Free:
      // The first claim is free and further ones cost an ad: with a buy count of 0 the gift is
      // claimed at once with `isAdv` false, with a count of 1 the ad comes first and the claim is
      // sent with `isAdv` true.
      if (InAppDataSet::GetBuyCount(entry->id) > 0) return AdsManager::Show(AdsManager::AdType::ShopInApp, afterAd);
      return BuyFreeInapp(entry->id);
    default:
      return ShowPopupShopInAppPurchase(entry);
  }
}

const char* SaleRefusal(const ShopInAppModel& entry) {
  // An entry that is limited but has no window of its own also counts as open; the clock matters
  // just when both hold. The count is still tested first, so an entry that is both sold out and
  // out of its window reports "SERVER_lack_count".
  const bool isWindowOpen = !entry.isLimited() || !entry.hasWindow() || entry.isWindowOpen();
  if (!InAppDataSet::IsRemainBuyCount(entry)) return "SERVER_lack_count";
  if (!isWindowOpen) return "SERVER_inapp_no_valid_time";
  if (!IsPassMission(entry)) return "SERVER_inapp_lack_objective_count";
  return nullptr;
}

bool IsPassMission(const ShopInAppModel& entry) {
  // Reaching the value is enough: with a value of 10, a counter of 10 passes and 9 does not.
  return MissionDataSet::getMissionTotalCount(entry.objective) >= entry.objective_value;
}

bool CheckSale(const ShopInAppModel& entry) {
  const char* refusal = SaleRefusal(entry);
  if (refusal) UIManager::playToast(Locale::get(refusal));
  return !refusal;
}

void ShowPopupShopInAppPurchase(Ref<ShopInAppModel> entry) {
  // The popup buys by the entry's own road: a gift or an ad product is claimed and never paid for, and nothing that
  // is sold out, out of its sale or not yet unlocked reaches a payment.
  const auto buy = [entry] {
    // Checked when the button is pressed, not when the popup opens, since the sale window may
    // close while the popup is up.
    if (!CheckSale(*entry)) return;
    const auto type = entry->productType();
    // This cannot loop: `callbackBuy` comes back to this popup for neither of these two types.
    if (type == InAppProductType::Ad || type == InAppProductType::Free) return callbackBuy(entry);
    CheckInApp(entry->inappProviderModel(), [entry] { AfterCheck(entry); });
  };
  const auto popup = entry->productType() == InAppProductType::Cash ? UI::Type::ShopInAppPurchaseDia
                                                                    : UI::Type::ShopInAppPurchasePackage;
  UIManager::show(popup, PopupShopInAppPurchaseScreen::MakeParam(entry->id, buy));
}

void CheckInApp(Ref<InAppProviderModel> storeRow, Callback<> cb) {
  slots._checkCb = std::move(cb);
  send("in_app/check_in_app", {{"code", codeOf(storeRow)}}, [](const Response&) { slots._checkCb(); });
}

void AfterCheck(Ref<ShopInAppModel> entry) {
  const auto storeRow = entry->inappProviderModel();
  // Tested before the store row, because a red diamond purchase needs none.
  if (entry->buy_type == ForRedDiamonds) return BuyRedDiaItem(entry->id, codeOf(storeRow));
  // The overlay is still up from `CheckInApp`. With nothing to buy from the store, no later step
  // would end it.
  if (!storeRow) return endOverlay();
  // The overlay stays up during the store's own dialog; `ClientPurchased` ends it whatever the
  // outcome.
  StoreManager::StartPurchase(storeRow);
}

static void AfterBuyRedDiaItem(const Response& res) {
  // The new balance is stored before the goods are delivered. This reply names the entry by a
  // top-level "id", so `boughtEntry` is not needed; an unknown id costs the popup but not the
  // goods.
  PlayerDataSet::setPlayerCash(res.json["player_cash"]);
  deliver(res, InAppDataSet::GetInAppModel(res.json["id"].asInt(0)));
}

void BuyRedDiaItem(int shopItemId, const std::string& code) {
  send("in_app/buy_red", {{"id", shopItemId}, {"code", code}}, AfterBuyRedDiaItem);
}

static void IapRealLoaded(const Response& res) {
  // Reset before the purchases are confirmed, so that another receipt handed over from here on is
  // accepted.
  _onIapLoad = false;
  for (const auto& code : codesOf(res)) {
    // Confirming closes the purchase with the store, so it must wait for the server's successful
    // reply. Each code is confirmed, though the popup shows a single entry.
    StoreManager::ConfirmPurchase(code);
    StoreManager::ReportPurchase(code);
  }
  deliver(res, boughtEntry(res));
}

void ClientPurchased(bool isSuccess, const std::string& data) {
  endOverlay();
  if (!isSuccess) {
    // On failure `data` holds the reason instead of a receipt.
    const bool isCancelled = data == "UserCancelled";
    return UIManager::playToast(Locale::get(isCancelled ? "INAPP.PURCHASE_CANCELLED" : "INAPP.PURCHASE_FAILED"));
  }
  // Tests and sets the flag in one step: the first receipt finds false and goes on, and one that
  // comes during its verification finds true and is left alone.
  if (std::exchange(_onIapLoad, true)) return;
  const std::string receipt = ZUtil::Base64Encoding(data);
  SSManager::inappPurchase(receipt);
  // The server gets the store's last notification for Onestore; for other stores the field is sent
  // empty.
  const std::string extra = Setting::IsOnestore() ? StoreManager::lastNotification() : "";
  send("in_app/buy_in_app", {{"provider", Setting::provider()}, {"data", receipt}, {"extra_data", extra}},
       IapRealLoaded, {.afterFailure = [] { _onIapLoad = false; }});
}

void WebGLBuy(int shopItemId, const std::string& code) {
  if (Setting::WalletAddress.empty()) return;
  Comm::request("in_app/webgl_buy", [](const Response&) { endOverlay(); }, {{"id", shopItemId}, {"code", code}});
}

void CheckWebGLBuy(int shopItemId) {
  // Runs in the background and writes the payment id to the log; nothing is stored or returned.
  send("in_app/buy_start", {{"item_id", shopItemId}, {"amount", 1}},
       [](const Response& res) { Log::d("paymentId", res.json["paymentId"].text("")); }, {.background = true});
}

void CheckWebGLPayStatus(const std::string& paymentId, Callback<int> cb, Callback<> failCb) {
  // The callback travels inside the handler instead of a slot, so overlapping polls each keep
  // their own. A missing status is passed on as 0.
  send("in_app/check_payment", {{"pid", paymentId}}, [cb](const Response& res) { cb(res.json["status"].asInt(0)); },
       {.background = true, .afterFailure = std::move(failCb)});
}

void GetAfterPurchase(const std::string& paymentId) {
  // Ends in the same delivery as a store purchase, but with no store receipt to confirm.
  send("in_app/after_payment", {{"pid", paymentId}}, [](const Response& res) { deliver(res, boughtEntry(res)); });
}

}  // namespace InAppLogic
