#pragma once

#include <string>

#include "base/Callback.h"
#include "game/data/shop/ShopInAppModel.h"
#include "game/data/shop/ShopModel.h"
#include "game/reward/ResultItem.h"
#include "util/Param.h"

struct EventDungeonShopModel;
struct EventSeasonalShopModel;
struct EventShortMiniGameTradingModel;
struct EventShortShopModel;
struct GVGShopModel;
struct HolidayEventShopModel;

/// How to open `UI::Type::ShopInApp`.
struct PageNewShopInAppScreen {
  static Param MakeParam(ShopInAppModel::ShopInAppType shopInAppType) { return {{"shop_inapp_type", shopInAppType}}; }
};

/// How to open `UI::Type::ShopInAppPurchaseDia` and `ShopInAppPurchasePackage`.
struct PopupShopInAppPurchaseScreen {
  static Param MakeParam(int shopInAppModelId, Callback<> buyCb) {
    return {{"shopInAppModelId", shopInAppModelId}, {"buyCb", buyCb}};
  }
};

/// How to open `UI::Type::ShopInAppInducePurchase` and `ShopInAppInducePurchaseSkin`.
struct PopupNewInAppInducePurchaseScreen {
  using EntryCallback = Callback<Ref<ShopInAppModel>>;

  static Param MakeParam(int shopInAppModelId, EntryCallback buyCb, EntryCallback shopCb, bool isSpecialInduce) {
    return {{"shopInAppModelId", shopInAppModelId},
            {"buyCb", buyCb},
            {"shopCb", shopCb},
            {"isSpecialInduce", isSpecialInduce}};
  }
};

/// How to open `UI::Type::HolidayEventPackage`.
struct PopupEventInAppPackageScreen {
  static Param MakeParam(int holidayEventId, Callback<> shopCb = {}) {
    return {{"holidayEventId", holidayEventId}, {"shopCb", shopCb}};
  }
};

/// How to open `UI::Type::PopupShopSkinInfo`, for a skin of the captain or of a hero, or for the look that a costume
/// offer sells.
struct PopupShopSkinInfoScreen {
  static Param MakeParam(ResultItem::Target rewardType, int rewardId) {
    return {{"rewardType", rewardType}, {"rewardId", rewardId}};
  }
  static Param MakeParam(Ref<ShopSkinModel> offer) { return {{"shop_skin_model", std::move(offer)}}; }
};

/// How to open `UI::Type::ShopToken`.
struct PageShopTokenScreen {
  static Param MakeParam(ShopTokenModel::ShopTokenType shopTokenType, ShopTokenModel::ShopTypeBase shopTypeBase) {
    return {{"shopTokenType", shopTokenType}, {"shopTypeBase", shopTypeBase}};
  }
};

/// How to open `UI::Type::ShopInAppChain`.
struct PopupChainPackageScreen {
  static Param MakeParam(int chainId) { return {{"chain_id", chainId}}; }
};

/// How to open `UI::Type::ShopPurchase`, the confirmation before an offer is bought with a game currency. The popup
/// checks nothing: the opener does, and `buyCb` buys.
struct PopupShopPurchaseScreen {
  static Param MakeParam(Ref<ShopTokenModel> row, Callback<> buyCb) {
    return {{"shopTokenModel", std::move(row)}, {"buyCb", std::move(buyCb)}};
  }
  static Param MakeParam(Ref<ShopSkinModel> row, Callback<> buyCb) {
    return {{"shopSkinModel", std::move(row)}, {"buyCb", std::move(buyCb)}};
  }
  static Param MakeParam(Ref<EventSeasonalShopModel> row, Callback<> buyCb) {
    return {{"eventSeasonalShopModel", std::move(row)}, {"buyCb", std::move(buyCb)}};
  }
  static Param MakeParam(Ref<EventDungeonShopModel> row, Callback<> buyCb) {
    return {{"eventDungeonShopModel", std::move(row)}, {"buyCb", std::move(buyCb)}};
  }
  static Param MakeParam(Ref<EventShortShopModel> row, Callback<> buyCb) {
    return {{"eventShortShopModel", std::move(row)}, {"buyCb", std::move(buyCb)}};
  }
  static Param MakeParam(Ref<EventShortMiniGameTradingModel> row, Callback<> buyCb) {
    return {{"eventShortMiniGameTradingModel", std::move(row)}, {"buyCb", std::move(buyCb)}};
  }
  static Param MakeParam(Ref<HolidayEventShopModel> row, Callback<> buyCb) {
    return {{"holidayEventShopModel", std::move(row)}, {"buyCb", std::move(buyCb)}};
  }
  static Param MakeParam(Ref<GVGShopModel> row, Callback<> buyCb) {
    return {{"gvgShopModel", std::move(row)}, {"buyCb", std::move(buyCb)}};
  }
  /// A pick box is bought in two steps, in every shop that sells one: the choice, then this confirmation, which names
  /// the price and what was chosen. `offer` is the offer's parameters, whose callback this replaces; `buy` runs with
  /// the choice once the price is confirmed.
  static void ConfirmPick(ResultItem::Target box, int boxId, Param offer, Callback<int> buy);
};

/// `UI::Type::KaiaWalletWaitPopup` polls the payment that was named last.
struct PopupKaiaWalletWaitScreen {
  /// Nothing in the game calls it.
  static void SetPaymentId(std::string id);
};
