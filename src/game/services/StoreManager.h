#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

struct InAppProviderModel;

/// Purchases with real money, through the platform's store.
namespace StoreManager {

/// Opens the store's connection, which some stores need before they quote prices. `done` learns whether it is open;
/// one that failed is tried again at the next call.
void Connect(Callback<bool> done);
/// What the store asks for the product; empty without one.
std::string GetPriceText(const Ref<InAppProviderModel>& product);
/// Runs the store's dialogue for that product, and hands its outcome to `InAppLogic::ClientPurchased`.
void StartPurchase(const Ref<InAppProviderModel>& product);
/// Tells the store that the server has delivered the product.
void ConfirmPurchase(const std::string& code);
/// Reports the purchase to analytics.
void ReportPurchase(const std::string& code);
/// What the onestore build sends as "extra_data".
std::string lastNotification();

}  // namespace StoreManager
