/*
 * Logs the tap on an ad button, then pays out at once for a player whose ads are removed, or lets
 * the rewarded ad's outcome choose the callback.
 */
#include "game/services/AdsManager.h"

#include "game/data/adv/AdvContentsModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "platform/Platform.h"
#include "platform/PluginManager.h"

void AdsManager::Show(AdType adType, Callback<> successCb, Callback<> failCb) {
  PluginManager::LogEvent("ad_button_click");
  if (const auto playerAdv = AdvContentsDataSet::playerAdv(); playerAdv && playerAdv->isAdvRemoved())
    return successCb();
  platform::services().ads->showRewarded(enumName(adType), [=](bool isEarned) { isEarned ? successCb() : failCb(); });
}
