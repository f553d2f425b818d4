#pragma once

#include <string>

#include "base/Ref.h"

struct ShopInAppModel;

/// The one road by which the slots of the in-app shop sell a catalogue entry: the shop's own checks, each refused with
/// a toast, then the server's check of the store product, then red diamonds or the store.
namespace InAppRoad {

/// Whether a sale window of the entry's own is open on the device's clock; an entry that is not limited always is.
bool IsPassDay(const ShopInAppModel& entry);
/// Whether the player's counter of the entry's objective has reached its value.
bool IsPassMission(const ShopInAppModel& entry);
/// The three checks, in their order of precedence. Toasts the first that fails.
bool Check(const ShopInAppModel& entry);

/// A paid or red-diamond entry, after the checks.
void BuyPaid(const Ref<ShopInAppModel>& entry);
/// A gift: its first claim is free, later ones need an ad.
void BuyFree(const Ref<ShopInAppModel>& entry);
/// An ad product: always after an ad.
void BuyAd(const Ref<ShopInAppModel>& entry);
/// What stands in place of a price for a gift or an ad product: a gift's first claim, or the only one that it
/// offers, is free; any other claim is after an ad.
std::string claimText(const ShopInAppModel& entry);

}  // namespace InAppRoad
