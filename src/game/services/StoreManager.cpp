/*
 * Passes purchases between the game and the platform's store. A purchase records its product, runs
 * the store's dialogue and leaves the outcome to the in-app logic; confirming and reporting are
 * separate calls that need only the product's code.
 */
#include "game/services/StoreManager.h"

#include "base/Decimal.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data_set/InAppDataSet.h"
#include "game/logic/InAppLogic.h"
#include "platform/Platform.h"
#include "platform/PluginManager.h"
#include "util/Log.h"

namespace StoreManager {
namespace {

/// The catalogue's prices are in this currency.
constexpr auto Currency = "USD";

}  // namespace

void Connect(Callback<bool> done) {
  platform::services().store->connect([done](bool isOpen, const std::string& reason) {
    if (!isOpen) Log::i("The store did not connect", reason);
    done(isOpen);
  });
}

std::string GetPriceText(const Ref<InAppProviderModel>& product) {
  return product ? platform::services().store->displayPrice(product->code, product->price) : "";
}

// `product` must not be null. It is recorded before the dialogue starts, so it is already in place
// whenever the outcome arrives.
void StartPurchase(const Ref<InAppProviderModel>& product) {
  InAppDataSet::SetBuyInAppProviderModel(product);
  platform::services().store->purchase({product->code, GetPriceText(product)}, InAppLogic::ClientPurchased);
}

void ConfirmPurchase(const std::string& code) { platform::services().store->confirm(code); }

// A code that matches no product reports nothing. The price is the catalogue's, to agree with
// `Currency`, not the text the store displayed.
void ReportPurchase(const std::string& code) {
  if (const auto product = InAppDataSet::GetInAppProviderModelByCode(code)) {
    PluginManager::LogEvent("purchase", false, {{"code", code}, {"price", product->price}, {"currency", Currency}});
  }
}

std::string lastNotification() { return platform::services().store->lastNotification(); }

}  // namespace StoreManager
