/*
 * Sells a catalogue entry by one of three routes, each of which opens with InAppLogic::CheckSale
 * and stops if it refuses. A paid entry then splits on its currency, while gifts and ad products
 * end in BuyFreeInapp, whose last argument is true when the claim follows an ad.
 */
#include "view/shop/InAppRoad.h"

#include "game/data/shop/ShopInAppModel.h"
#include "game/data_set/InAppDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/services/AdsManager.h"
#include "util/Locale.h"

namespace InAppRoad {

constexpr int ForRedDiamonds = 1;

void BuyPaid(const Ref<ShopInAppModel>& entry) {
  if (!InAppLogic::CheckSale(*entry)) return;
  // The server takes red diamonds at once, where the store asks before it takes money: the purchase popup shows what
  // they buy and asks first.
  if (entry->buy_type == ForRedDiamonds) return InAppLogic::ShowPopupShopInAppPurchase(entry);
  InAppLogic::CheckInApp(entry->inappProviderModel(), [entry] { InAppLogic::AfterCheck(entry); });
}

void BuyFree(const Ref<ShopInAppModel>& entry) {
  if (!InAppLogic::CheckSale(*entry)) return;
  if (InAppDataSet::GetBuyCount(entry->id) == 0) return InAppLogic::BuyFreeInapp(entry->id, {}, false);
  // Only the id is kept by the callback, as it may run after this call has returned.
  AdsManager::Show(AdsManager::AdType::ShopInApp, [id = entry->id] { InAppLogic::BuyFreeInapp(id, {}, true); });
}

void BuyAd(const Ref<ShopInAppModel>& entry) {
  if (!InAppLogic::CheckSale(*entry)) return;
  AdsManager::Show(AdsManager::AdType::ShopInApp, [id = entry->id] { InAppLogic::BuyFreeInapp(id, {}, true); });
}

std::string claimText(const ShopInAppModel& entry) {
  // A gift with buy_count 3 reads as free at 0 bought and as an ad claim from 1 on; with buy_count
  // 1 it reads as free at either.
  const bool isFree = entry.productType() == InAppProductType::Free &&
                      (InAppDataSet::GetBuyCount(entry.id) == 0 || entry.buy_count == 1);
  return Locale::get(isFree ? "INAPP.FREE_COST_TEXT" : "INAPP.AD_BTN_TEXT");
}

}  // namespace InAppRoad
