#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "platform/Platform.h"

struct InAppProviderModel;
struct ResultItem;
struct ShopFirstPurchaseModel;
struct ShopInAppModel;

/// The in-app shop: purchases (InAppLogic.cpp), and the offers that pop up unasked (InAppOffers.cpp).
namespace InAppLogic {

/// Reloads the catalogue. `failCb` runs after the error has been shown.
void Page(Callback<> cb, Callback<> failCb = {});

void BuyFreeInapp(int id, Callback<> cb = {}, bool isAdv = false);
void FirstPaidReward(Callback<RefList<ShopFirstPurchaseModel>> cb);
void ClearRepeatPurchaseMission(int id, int idx, Callback<RefList<ResultItem>> cb);
void Review();

/// The shop's own checks of an entry, in their order of precedence: purchases left, its sale window open on the
/// server's clock (an entry that is not limited always is), and its objective reached. The locale key of the first
/// refusal, or null while the entry is on sale.
const char* SaleRefusal(const ShopInAppModel& entry);
/// Whether the player's counter of the entry's objective has reached its value.
bool IsPassMission(const ShopInAppModel& entry);
/// Toasts the first refusal of the shop's checks; whether the entry passed them.
bool CheckSale(const ShopInAppModel& entry);

// The road of a paid purchase, in order.

/// The buy button of an offer. Gifts are claimed at once.
void callbackBuy(Ref<ShopInAppModel> entry);
void ShowPopupShopInAppPurchase(Ref<ShopInAppModel> entry);
/// Leaves the overlay up for the purchase that `cb` starts.
void CheckInApp(Ref<InAppProviderModel> storeRow, Callback<> cb);
void AfterCheck(Ref<ShopInAppModel> entry);
void BuyRedDiaItem(int shopItemId, const std::string& code);
/// The store's outcome: its receipt, or why it failed. One receipt is verified at a time; the store keeps any other
/// pending, as it does one that the server turns down.
void ClientPurchased(bool isSuccess, const std::string& data);

// Payments from a wallet, in the web build.

// Nothing in the game calls these two: no screen starts a wallet payment.
/// Sends nothing without a wallet.
void WebGLBuy(int shopItemId, const std::string& code);
void CheckWebGLBuy(int shopItemId);
/// `failCb` runs after a failure, so that a waiting poll can go on.
void CheckWebGLPayStatus(const std::string& paymentId, Callback<int> cb, Callback<> failCb = {});
void GetAfterPurchase(const std::string& paymentId);

// Offers.

/// Shows, one after the other, the holiday package and every offer that the player has not seen, then calls back. A
/// call during a walk waits for the same end.
void checkViewPopup(Callback<> cb = {});
/// For an offer's popup when it closes: notes that the entry has been seen. `cb` is where the popup releases the
/// walk's lock; after a failure that is done for it.
void ViewPopup(int id, Callback<> cb = {});
/// Reloads the catalogue, then opens the entry's popup.
void showViewPopupUI(Ref<ShopInAppModel> entry, Callback<Ref<ShopInAppModel>> buyCb,
                     Callback<Ref<ShopInAppModel>> shopCb, bool isSpecialInduce);
/// Opens the offer of one listed banner entry; its shop button opens the shop on the entry's tab.
/// Nothing in the game calls it.
void showViewPopupOne(Ref<ShopInAppModel> entry);
/// The shop button of an offer. During a walk the shop opens at its end, and the remaining offers count as seen.
void callbackShop(Ref<ShopInAppModel> entry);

/// Whether the two kinds of offer below may open.
bool isAbleInduce();
void changeIsAbleInduce(bool isAble);
/// After every fiftieth ad.
void ShowInducePopupAdRemover();
/// Reminds the player of an entry once 8 hours and once 16 hours into their personal sale window.
void ShowInducePopupContents(int id);
void ShowInducePopupContentsAll();
/// Forgets the reminders that were shown, for another account.
void deleteInduceCheck();

}  // namespace InAppLogic
