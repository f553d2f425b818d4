#pragma once

#include <string>

#include "base/Ref.h"

struct ShopInAppModel;

/// The one road by which the slots of the in-app shop sell a catalogue entry: the shop's own checks
/// (`InAppLogic::CheckSale`), each refused with a toast, then the server's check of the store product, then red
/// diamonds or the store.
namespace InAppRoad {

/// A paid or red-diamond entry, after the checks; a red-diamond one asks first in the purchase popup.
void BuyPaid(const Ref<ShopInAppModel>& entry);
/// A gift: its first claim is free, later ones need an ad.
void BuyFree(const Ref<ShopInAppModel>& entry);
/// An ad product: always after an ad.
void BuyAd(const Ref<ShopInAppModel>& entry);
/// What stands in place of a price for a gift or an ad product: a gift's first claim, or the only one that it
/// offers, is free; any other claim is after an ad.
std::string claimText(const ShopInAppModel& entry);

}  // namespace InAppRoad
