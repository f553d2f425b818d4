#include "view/shop/InAppRoad.h"

#include "control/ui/UIManager.h"
#include "engine/core/Clock.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/services/AdsManager.h"
#include "util/Locale.h"

namespace InAppRoad {

bool IsPassDay(const ShopInAppModel& entry) {
  if (!entry.isLimited() || entry.start_at <= 0 || entry.end_at <= 0) return true;
  const auto now = static_cast<int64_t>(engine::Clock::wallTime());
  return entry.start_at <= now && now < entry.end_at;
}

bool IsPassMission(const ShopInAppModel& entry) {
  return MissionDataSet::getMissionTotalCount(entry.objective) >= entry.objective_value;
}

bool Check(const ShopInAppModel& entry) {
  const char* refusal = !InAppDataSet::IsRemainBuyCount(entry) ? "SERVER_lack_count"
                        : !IsPassDay(entry)                    ? "SERVER_inapp_no_valid_time"
                        : !IsPassMission(entry)                ? "SERVER_inapp_lack_objective_count"
                                                               : nullptr;
  if (refusal) UIManager::playToast(Locale::get(refusal));
  return !refusal;
}

void BuyPaid(const Ref<ShopInAppModel>& entry) {
  if (!Check(*entry)) return;
  InAppLogic::CheckInApp(entry->inappProviderModel(), [entry] { InAppLogic::AfterCheck(entry); });
}

void BuyFree(const Ref<ShopInAppModel>& entry) {
  if (!Check(*entry)) return;
  if (InAppDataSet::GetBuyCount(entry->id) == 0) return InAppLogic::BuyFreeInapp(entry->id, {}, false);
  AdsManager::Show(AdsManager::AdType::ShopInApp, [id = entry->id] { InAppLogic::BuyFreeInapp(id, {}, true); });
}

void BuyAd(const Ref<ShopInAppModel>& entry) {
  if (!Check(*entry)) return;
  AdsManager::Show(AdsManager::AdType::ShopInApp, [id = entry->id] { InAppLogic::BuyFreeInapp(id, {}, true); });
}

std::string claimText(const ShopInAppModel& entry) {
  const bool isFree = entry.productType() == InAppProductType::Free &&
                      (InAppDataSet::GetBuyCount(entry.id) == 0 || entry.buy_count == 1);
  return Locale::get(isFree ? "INAPP.FREE_COST_TEXT" : "INAPP.AD_BTN_TEXT");
}

}  // namespace InAppRoad
