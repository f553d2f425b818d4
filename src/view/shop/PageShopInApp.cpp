/*
 * Shows the in-app shop page: three currency balances and a set of tabs that share two panels.
 * Turning a tab on opens the panel it needs and closes the other: Cash gets its packs grouped into
 * pooled slots, while the other types share one recycled list filtered by type. The page itself
 * listens for balance changes; a panel listens for the shop refresh from its OnActivate to its
 * OnDeactivate. Both panels are hidden in onActivate, and AfterActivate then opens the first tab.
 */
#include <map>

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/ShopLogic.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "util/MM.h"
#include "view/shop/SlotShopInApp.h"
#include "view/shop/SlotShopInAppPackage.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using ShopType = ShopInAppModel::ShopInAppType;

/// The recycled list of the Limit, Package and Special tabs.
class PanelShopInAppPackage final : public ListeningView {
 public:
  using ListeningView::ListeningView;

  void OnCreate() {}

  void OnActivate(ShopType shopType) {
    _shopType = shopType;
    Build();
    setActive(true);
    // Moving between two list tabs calls this again with no OnDeactivate in between, so the
    // earlier subscription is dropped first; otherwise one refresh would redraw the list twice.
    stopListening();
    listen(MM::Key::ShopInAppRefresh, &PanelShopInAppPackage::Refresh);
  }

  void OnDeactivate() {
    setActive(false);
    stopListening();
  }

 private:
  /// Of a chain only its first step is listed; entries that can still be bought come first, each part by `order`.
  void Build() {
    _scroll->ClearCells();
    // A chain's first step is recognised by a step_up_id of 0 and needs only isView; the
    // isAvailable test applies to entries outside chains.
    auto entries = filtered(InAppDataSet::GetInAppModelList(_shopType), [](const auto& entry) {
      if (entry->tabType == ShopInAppModel::ShopInAppTabType::Chain) return entry->step_up_id == 0 && entry->isView();
      return entry->isAvailable() && entry->isView();
    });
    // The key is a yes or no, so sorting it in descending order puts the entries with purchases
    // left ahead of those sold out.
    sortByDescending(entries, [](const auto& entry) { return InAppDataSet::IsRemainBuyCount(*entry); });
    _scroll->build(_source,
                   mapped(entries, [](const auto& entry) { return SlotShopInAppPackage::MakeParam(entry->id); }));
  }

  /// Redraws in place: an entry sold out meanwhile keeps its place until the tab is built again.
  void Refresh() { _scroll->RefreshCells(); }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotShopInAppPackage> _source{child("scroll")};
  ShopType _shopType = ShopType::Limit;
};

/// The diamond packs of the Cash tab, a group slot for each `group_id`.
class PanelShopInAppCash final : public ListeningView {
 public:
  using ListeningView::ListeningView;

  void OnActivate() {
    BuildScroll();
    setActive(true);
    stopListening();
    listen(MM::Key::ShopInAppRefresh, &PanelShopInAppCash::Refresh);
  }

  void OnDeactivate() {
    setActive(false);
    stopListening();
  }

 private:
  void BuildScroll() {
    ClearSlot();
    // The map puts the groups in ascending group_id whatever order the entries come in: ids 2, 1,
    // 2 give a slot for group 1 with one entry, then a slot for group 2 with two.
    std::map<int, RefList<ShopInAppModel>> groups;
    for (const auto& entry : InAppDataSet::GetInAppModelList(ShopType::Cash)) groups[entry->group_id].push_back(entry);
    for (const auto& [groupId, entries] : groups) {
      SlotNewInAppItemGroup& slot = _pool.getObj();
      slot.OnActivate(SlotNewInAppItemGroup::MakeParam(entries));
      _shown.push_back(&slot);
    }
  }

  // The pointers are borrowed from the pool, so the list is emptied as soon as they go back; a
  // pointer kept here would be refreshed, and returned again, while no longer ours.
  void ClearSlot() {
    for (const auto* slot : _shown) _pool.returnObj(*slot);
    _shown.clear();
  }

  void Refresh() {
    for (auto* slot : _shown) slot->Refresh();
  }

  SlotPool<SlotNewInAppItemGroup> _pool{child("groups")};
  std::vector<SlotNewInAppItemGroup*> _shown;
};

/// The in-app shop. Whatever tab it is asked for, it opens on Limit.
class PageShopInApp final : public UIBase, public PageNewShopInAppScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _mileageShopBtn.onClick(this, &PageShopInApp::OnClickMileageShopBtn);
    _cashObj->OnCreate(ResultItem::Target::Cash);
    _mileageObj->OnCreate(ResultItem::Target::Mileage);
    _redDiaObj->OnCreate(ResultItem::Target::RCash);
    for (const auto& [type, toggle] : _tabs) {
      toggle.onChange(this, [this, type](bool isOn) { OnChangeToggle(isOn, type); });
    }
  }

  void onActivate(const Param&) override {
    _packagePanel->setActive(false);
    _cashPanel->setActive(false);
    BuildCash();
    BuildMileage();
    BuildRCash();
    listen(MM::Key::ChangeRCash, &PageShopInApp::BuildRCash);
    listen(MM::Key::ChangeCash, &PageShopInApp::BuildCash);
    listen(MM::Key::ChangeMileage, &PageShopInApp::BuildMileage);
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    const auto& limit = _tabs.at(ShopType::Limit);
    // With Limit already on there is no change for the toggle to report, so the panel is opened
    // directly; otherwise setting the toggle leads there through OnChangeToggle.
    if (limit.isOn()) return _packagePanel->OnActivate(ShopType::Limit);
    limit.set(true);
  }

 private:
  void BuildCash() { _cashObj->BuildValue(BBNumber(PlayerDataSet::playerCash()->totalCash())); }
  void BuildRCash() { _redDiaObj->BuildValue(BBNumber(PlayerDataSet::playerCash()->totalRCash())); }
  void BuildMileage() {
    _mileageObj->BuildValue(PlayerDataSet::playerResource()->GetResource(ResultItem::Target::Mileage));
  }

  void OnChangeToggle(bool isOn, ShopType type) {
    // The tab being turned on does the whole switch, closing the other panel as well, so the
    // report of the tab being turned off is ignored.
    if (!isOn) return;
    if (type == ShopType::Cash) {
      _packagePanel->OnDeactivate();
      return _cashPanel->OnActivate();
    }
    _packagePanel->OnActivate(type);
    _cashPanel->OnDeactivate();
  }

  void OnClickMileageShopBtn() {
    // The mileage page opens from the callback of the shop request, not at the click itself.
    ShopLogic::Page({this, [] { UIManager::show(UI::Type::ShopInAppMileage, {}, true); }});
  }

  UIButtonUtil _mileageShopBtn = child("mileageShopBtn");
  ui::Nested<UIObjEnum> _cashObj = child("cashEnumObj");
  ui::Nested<UIObjEnum> _mileageObj = child("mileageEnumObj");
  ui::Nested<UIObjEnum> _redDiaObj = child("redDiaEnumObj");
  OrderedMap<ShopType, ui::Toggle> _tabs = childrenOf("tabs");
  ui::Nested<PanelShopInAppPackage> _packagePanel = child("packagePanel");
  ui::Nested<PanelShopInAppCash> _cashPanel = child("cashPanel");
};

// Initialising this constant is what registers the page under its type; the constant itself is not
// read again.
const auto registered = UIMeta::page<PageShopInApp>(UI::Type::ShopInApp, "shop/PageShopInApp").cameraOff().add();

}  // namespace
