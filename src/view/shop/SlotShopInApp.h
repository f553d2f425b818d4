#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/shop/ShopInAppModel.h"
#include "util/ObjectPool.h"

/// The compact slot of one catalogue entry: icon, name, price, purchases left, and marks for a sale, an ad and its
/// period. Layout: shop/SlotShopInApp.
class SlotShopInApp final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int shopInAppModelId) { return {{"shopInAppModelId", shopInAppModelId}}; }

  void OnCreate() override;
  void OnActivate(const Param& param) override;

 private:
  void buildInApp();
  void buildFree();
  void buildTypeSetting();
  /// `isPaid` for the look of a product that is bought, not claimed.
  void buildIcon(bool isPaid);
  void OnClickBuyBtn();
  int boughtCount() const;

  ui::Image _iconImage = child("iconImage");
  ui::Text _nameText = child("nameText");
  ui::Node _saleObj = child("saleObj");
  ui::Node _adObj = child("adObj");
  ui::Node _dimObj = child("dimObj");
  UITypeSetting _periodSetting = child("periodSetting");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _costText = child("buyBtn/costText");
  ui::Text _countText = child("countText");
  ui::Text _adText = child("adText");
  ui::Node _redDiaObj = child("redDiaObj");
  ui::Image _redDiaIcon = child("redDiaIcon");
  ui::Text _redDiaPriceText = child("redDiaPriceText");
  Ref<ShopInAppModel> _shopInAppModel;
  Ref<ShopInAppProductModel> _shopInAppProductModel;
  /// The picture's size: the ruby packs have larger pictures than every other product.
  static constexpr engine::Vec2 _sizeImageBase{174, 124};
  static constexpr engine::Vec2 _sizeImageRed{250, 250};
};

/// The entries of one group of the Cash tab, one item slot each, under the group's title. Layout:
/// shop/SlotNewInAppItemGroup.
class SlotNewInAppItemGroup final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(RefList<ShopInAppModel> entries) { return {{"shopInAppModelList", std::move(entries)}}; }

  void OnActivate(const Param& param) override;
  void Refresh() override;

 private:
  void Build();

  ui::Text _titleText = child("titleText");
  SlotPool<SlotShopInApp> _pool{child("items")};
  std::vector<SlotShopInApp*> _shown;
  RefList<ShopInAppModel> _entries;
};
