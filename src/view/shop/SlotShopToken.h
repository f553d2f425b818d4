#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/shop/ShopModel.h"
#include "view/reward/SlotResultReward.h"

/// One offer of a token shop, checked on the client before it is bought: at once after a confirmation or a pick, or
/// several through the multi-buy popup. Layout: shop/SlotShopToken.
class SlotShopToken final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<ShopTokenModel> row) { return {{"shop_token_model", std::move(row)}}; }
  /// What the player holds of a currency; cash counts both kinds.
  static BBNumber owned(ResultItem::Target currency);

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  int remainCount() const;
  bool isSkinOwned() const;
  void OnClickBuyBtn();
  void BuyOne(int pickId);
  static void AfterBuyOneItem(const Ref<ShopTokenModel>& row, const RefList<ResultItem>& items);

  UITypeSetting _refreshTypeSetting = child("refreshTypeSetting");
  UITypeSetting _cantBuyTypeSetting = root();
  ui::Nested<SlotResultRewardBtn> _slotReward = child("slotReward");
  ui::Button _slotCaptainEquipmentBtn = child("captainEquipmentBtn");
  ui::Image _imageCaptainEquipment = child("captainEquipmentBtn/iconImage");
  ui::Text _nameText = child("nameText");
  ui::Text _buyCountText = child("buyCountText");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _costText = child("buyBtn/costText");
  Ref<ShopTokenModel> _shopTokenModel;
  Ref<PlayerShopToken> _playerShopToken;
  Ref<ResultItem> _firstItem;
};
