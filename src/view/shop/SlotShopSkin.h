#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/shop/ShopModel.h"
#include "view/reward/SlotResultReward.h"

/// One costume offer, checked on the client, confirmed in the purchase popup, then bought. Looks: 0 buyable, 1 sold
/// out, 2 owned, however the look came. Layout: shop/SlotShopSkin.
class SlotShopSkin final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<ShopSkinModel> offer) { return {{"shop_skin_model", std::move(offer)}}; }
  /// Whether the player has the look that a costume offer's row gives.
  static bool ownsLook(const ShopSkinItemModel& item);
  /// What an offer pays beside its look, as one line ("" when nothing), for its card and its confirmation.
  static std::string extrasOf(const ShopSkinModel& offer);

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  int stock() const;
  void BuildSlot();
  void BuildCanBuy();
  void BuildCost();
  void OnClickBuyBtn();
  void OnClickPopupShopPurchase();
  static void AfterBuyOneItem(RefList<ResultItem> rewards);

  UITypeSetting _cantBuyType = root();
  ui::Nested<SlotResultRewardBtn> _rewardBtn = child("rewardBtn");
  ui::Text _nameText = child("nameText");
  ui::Text _extrasText = child("extrasText");
  ui::Text _buyCountText = child("buyCountText");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _costText = child("buyBtn/costText");
  Ref<ShopSkinModel> _shopSkinModel;
  Ref<ShopSkinItemModel> _shopSkinItemModel;
  Ref<PlayerShopSkin> _playerShopSkin;
};
