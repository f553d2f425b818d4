#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/FilterManager.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/logic/ShopLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIObjEnum.h"
#include "view/widgets/UIObjFilter.h"

namespace {

using Target = ResultItem::Target;
using Tab = ShopSkinModel::ShopSkinTabType;

BBNumber owned(Target currency) {
  if (currency == Target::Cash) return BBNumber(PlayerDataSet::playerCash()->totalCash());
  return PlayerDataSet::playerResource()->GetResource(currency);
}

/// Whether the player has the look that a skin offer's row gives.
bool ownsLook(const ShopSkinItemModel& item) {
  if (item.rewardType == Target::CaptainSkin) return PlayerDataSet::playerCaptain()->isHaveSkin(item.reward_id);
  if (item.rewardType != Target::HeroSkin) return false;
  const auto skin = HeroDataSet::GetHeroSkin(item.reward_id);
  const auto hero = skin ? HeroDataSet::getHero(skin->hero_id) : nullptr;
  return hero && hero->IsHaveSkin(skin->skin_id);
}

/// One costume on offer, checked on the client, confirmed, then bought.
class SlotShopSkin final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<ShopSkinModel> offer) { return {{"shop_skin_model", std::move(offer)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _buyBtn.onClick(this, &SlotShopSkin::OnClickBuyBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _shopSkinModel = param.get("shop_skin_model", Ref<ShopSkinModel>{});
    _shopSkinItemModel = _shopSkinModel ? _shopSkinModel->getSkinItemModel() : nullptr;
    if (!_shopSkinModel || !_shopSkinItemModel) return;
    _playerShopSkin = ShopDataSet::GetPlayerShopSkin(_shopSkinModel->id);
    BuildSlot();
    BuildCanBuy();
    BuildCost();
  }

 private:
  int stock() const { return _playerShopSkin ? _playerShopSkin->remain_count : 1; }

  void BuildSlot() {
    const auto& item = *_shopSkinItemModel;
    _nameText.set(ResultItemUtil::GetName(item.rewardType, item.reward_id));
    _rewardBtn->BuildInfo(item.rewardType, item.reward_id, BBNumber(item.reward_value));
  }

  void BuildCanBuy() {
    _cantBuyType.active(stock() < 1 || ownsLook(*_shopSkinItemModel));
    const bool isAlways = _shopSkinModel->refreshType == ShopSkinModel::SkinRefreshType::Always;
    _buyCountText.set(isAlways ? "" : fmt::format("({}/{})", stock(), _shopSkinModel->buy_count));
  }

  void BuildCost() {
    _costText.set(ResultItemUtil::getAmountStr(_shopSkinModel->costType, 0, _shopSkinModel->cost, true));
    _buyBtn.SetLackResourceColor(owned(_shopSkinModel->costType) < BBNumber(_shopSkinModel->cost));
  }

  void OnClickBuyBtn() {
    const auto& offer = *_shopSkinModel;
    if (owned(offer.costType) < BBNumber(offer.cost)) {
      if (offer.costType == Target::Cash) return UIManager::showPurchaseInducement();
      return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    }
    if (_playerShopSkin && _playerShopSkin->remain_count < 1)
      return UIManager::playToast(Locale::get("SERVER_lack_count"));
    if (ownsLook(*_shopSkinItemModel)) return UIManager::playToast(Locale::get("SERVER_already_have_skin"));
    UIManager::show(UI::Type::ShopPurchase,
                    PopupShopPurchaseScreen::MakeParam(_shopSkinModel, {this, [this] { OnClickPopupShopPurchase(); }}));
  }

  void OnClickPopupShopPurchase() { ShopLogic::BuySkinShop(_shopSkinModel->id, &SlotShopSkin::AfterBuyOneItem); }

  /// Static: the list may have given this slot another offer by the time the answer comes.
  static void AfterBuyOneItem(RefList<ResultItem> rewards) {
    if (rewards.empty()) return Log::e("[SlotShopSkinVer3] AfterBuyOneItem firstItem is null");
    MM::pub(MM::Key::ShopSkinRefresh);
    MM::pub(MM::Key::ShopInAppRefresh);
  }

  UITypeSetting _cantBuyType = root();
  ui::Nested<SlotResultRewardBtn> _rewardBtn = child("rewardBtn");
  ui::Text _nameText = child("nameText");
  ui::Text _buyCountText = child("buyCountText");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _costText = child("buyBtn/costText");
  Ref<ShopSkinModel> _shopSkinModel;
  Ref<ShopSkinItemModel> _shopSkinItemModel;
  Ref<PlayerShopSkin> _playerShopSkin;
};

/// The knights' costumes, with a filter by element and role, and the captain's.
class PanelShopSkin final : public ListeningView, public IFilter {
 public:
  using ListeningView::ListeningView;

  void OnCreate() {
    _ticketObj->OnCreate(Target::SkinTicket);
    _skinToggle.onChange(this, [this](bool isOn) {
      if (isOn) BuildSkin();
    });
    _costumeToggle.onChange(this, [this](bool isOn) {
      if (isOn) BuildCostume();
    });
  }

  void OnActivate() {
    _filterManager.Init();
    _filter->initData(*this);
    BuildTicketEnum();
    _skinToggle.isOn() ? BuildSkin() : BuildCostume();
    stopListening();
    listen(MM::Key::ShopInAppRefresh, &PanelShopSkin::Refresh);
    setActive(true);
  }

  void OnDeactivate() {
    stopListening();
    setActive(false);
  }

  FilterManager& filterManager() override { return _filterManager; }
  void CompleteFilter() override { BuildSkin(); }

 private:
  void BuildTicketEnum() { _ticketObj->BuildValue(owned(Target::SkinTicket)); }

  void build(RefList<ShopSkinModel> offers) {
    _scroll->ClearCells();
    offers = filtered(offers, [](const auto& offer) { return offer->isAvailable(); });
    _scroll->build(_source, mapped(offers, [](const auto& offer) { return SlotShopSkin::MakeParam(offer); }));
  }

  void BuildSkin() {
    _filter->setActive(true);
    build(HeroListManager::shopSkinModelFilterSorting(ShopDataSet::GetShopSkinModelListByTab(Tab::HeroSkin),
                                                      _filterManager));
  }

  void BuildCostume() {
    _filter->setActive(false);
    build(ShopDataSet::GetShopSkinModelListByTab(Tab::Costume));
  }

  void Refresh() {
    BuildTicketEnum();
    _scroll->RefreshCells();
  }

  ui::Nested<UIObjFilter> _filter = child("filter");
  ui::Nested<UIObjEnum> _ticketObj = child("ticketEnumObj");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Toggle _skinToggle = child("skinToggle");
  ui::Toggle _costumeToggle = child("costumeToggle");
  ScrollSlotSource<SlotShopSkin> _source{child("scroll")};
  FilterManager _filterManager;
};

/// The costume shop. What it lists comes from "shop/page_skin_shop", which its openers send first.
class PageShopSkin final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _panel->OnCreate();
    _panelToggle.onChange(this, [this](bool isOn) {
      if (!isOn) return _panel->OnDeactivate();
      if (!_panel->root().isShown()) _panel->OnActivate();
    });
  }

  void onActivate(const Param&) override {
    if (_panelToggle.isOn()) _panel->OnActivate();
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _panel->OnDeactivate();
  }

 private:
  ui::Nested<PanelShopSkin> _panel = child("skinPanel");
  ui::Toggle _panelToggle = child("skinPanelToggle");
};

const auto registered = UIMeta::page<PageShopSkin>(UI::Type::ShopInAppSkin, "shop/PageShopSkin").add();

}  // namespace
