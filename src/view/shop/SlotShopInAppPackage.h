#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/shop/ShopInAppModel.h"
#include "util/FSMSystem.h"

struct HeroSkinModel;
struct InAppProviderModel;
struct InappUser;

/// One catalogue entry in the lists of the in-app shop: its banner, price, state, purchases left and sale end. What it
/// draws and what its buttons do follow the entry's product type, one state a family. Layout:
/// shop/SlotShopInAppPackage.
class SlotShopInAppPackage final : public CustomSlotInterface {
 public:
  NAMED_MEMBER_ENUM(SlotState, CanPurchase, Lock, PurchaseComplete);

  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int shopInAppModelId) { return {{"shopInAppModelId", shopInAppModelId}}; }

  void OnCreate() override;
  void OnActivate(const Param& param) override;

  class DefaultState : public FSMState {
   public:
    DefaultState(SlotShopInAppPackage& slot, InAppProductType key) : FSMState(key), _slot(slot) {}

    void OnBegin(const Param& param) override;
    virtual void Build();
    virtual void BuildBanner(const std::string& bannerKey);
    virtual void Buy();
    virtual void Info() {}
    virtual void Illust() {}

   protected:
    void Init();
    void BuildPrice();
    void BuildCount(bool hasCount);
    bool IsPassMission() const;
    void AfterLoadBanner(engine::Sprite sprite);

    SlotShopInAppPackage& _slot;
    Ref<ShopInAppModel> _shopInAppModel;
    Ref<ShopInAppProductModel> _shopProductModel;
    Ref<InAppProviderModel> _providerModel;
    Ref<InappUser> _inappUser;
  };

 private:
  class BaseState;
  class PassState;
  class FreeState;
  class ChainState;
  class SkinState;

  void OnClickInfoBtn();
  void OnClickBuyBtn();
  void OnClickIllustBtn();
  void BuildLimitTime();
  DefaultState* state() const { return _fsmSystem.currentState(); }

  UITypeSetting _stateType = root();
  ui::Image _bannerImage = child("bannerImage");
  ui::Text _titleText = child("titleText");
  UIButtonUtil _infoBtn = child("infoBtn");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _objectiveText = child("objectiveText");
  ui::Text _costText = child("buyBtn/costText");
  ui::Node _infoObj = child("infoObj");
  ui::Text _countText = child("countText");
  ui::Button _illustBtn = child("illustBtn");
  ui::Node _loadingObj = child("loadingObj");
  ui::Text _limitTimeText = child("limitTimeText");
  FSMSystem<InAppProductType, DefaultState> _fsmSystem;
  Ref<ShopInAppModel> _shopInAppModel;
  Ref<ShopInAppProductModel> _shopProductModel;
  UIButtonUtil _btnBuyRedDia = child("redDiaBtn");
  ui::Text _redDiaCostText = child("redDiaBtn/costText");
  ui::Image _redDiaIcon = child("redDiaIcon");
  int _generation = 0;  // so that a banner that arrives late is not put into a slot that shows another entry
};
