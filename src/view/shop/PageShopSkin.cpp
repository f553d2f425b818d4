/*
 * Shows the costume shop: one panel that lists either the knights' costumes, narrowed by a filter,
 * or the captain's. Both lists go through the same build step, which drops unavailable offers and
 * picks the balances to display. The page opens and closes the panel with its toggle, and the
 * panel listens for the shop refresh only while open. The panel's OnCreate must run before it is
 * opened, as it gives the balances their currencies.
 */
#include <algorithm>

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/hero/FilterManager.h"
#include "game/data/shop/ShopModel.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/ShopDataSet.h"
#include "util/MM.h"
#include "view/shop/SlotShopSkin.h"
#include "view/shop/SlotShopToken.h"
#include "view/widgets/UIObjEnum.h"
#include "view/widgets/UIObjFilter.h"

namespace {

using Target = ResultItem::Target;
using Tab = ShopSkinModel::ShopSkinTabType;

/// The knights' costumes, with a filter by element and role, and the captain's.
class PanelShopSkin final : public ListeningView, public IFilter {
 public:
  using ListeningView::ListeningView;

  void OnCreate() {
    _ticketObj->OnCreate(Target::SkinTicket);
    _cashObj->OnCreate(Target::Cash);
    // Only the toggle being turned on builds, so a switch between the two lists fills the scroll
    // once.
    _skinToggle.onChange(this, [this](bool isOn) {
      if (isOn) BuildSkin();
    });
    _costumeToggle.onChange(this, [this](bool isOn) {
      if (isOn) BuildCostume();
    });
  }

  void OnActivate() {
    // The filter manager is initialised before the widget receives this panel, through which it
    // can reach filterManager().
    _filterManager.Init();
    _filter->initData(*this);
    BuildTicketEnum();
    // Opening the panel does not change these toggles, so no handler would fire; the list of the
    // one already on is built directly.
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
  // Builds the knights' list without asking which toggle is on, because the filter is hidden while
  // the captain's list shows.
  void CompleteFilter() override { BuildSkin(); }

 private:
  // Both values are kept up to date even while one is hidden, so build() only has to decide which
  // to show.
  void BuildTicketEnum() {
    _ticketObj->BuildValue(SlotShopToken::owned(Target::SkinTicket));
    _cashObj->BuildValue(SlotShopToken::owned(Target::Cash));
  }

  /// The balances beside the list are those of what its offers are priced in.
  void build(RefList<ShopSkinModel> offers) {
    _scroll->ClearCells();
    offers = filtered(offers, [](const auto& offer) { return offer->isAvailable(); });
    const auto pricedIn = [&](Target currency) {
      return std::ranges::any_of(offers, [&](const auto& offer) { return offer->costType == currency; });
    };
    // A filter that leaves nothing listed leaves the balances as they were, so that the page does not jump.
    if (!offers.empty()) {
      // If every listed offer costs skin tickets, the ticket balance shows and the cash balance
      // hides; a mixed list shows both.
      _ticketObj->setActive(pricedIn(Target::SkinTicket));
      _cashObj->setActive(pricedIn(Target::Cash));
    }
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

  // Redraws balances and cells without filtering again: an offer that has become unavailable stays
  // listed until the next build.
  void Refresh() {
    BuildTicketEnum();
    _scroll->RefreshCells();
  }

  ui::Nested<UIObjFilter> _filter = child("filter");
  ui::Nested<UIObjEnum> _ticketObj = child("ticketEnumObj");
  ui::Nested<UIObjEnum> _cashObj = child("cashEnumObj");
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
      // A panel already shown is left alone, which spares it a second build when onActivate has
      // opened it before the toggle reports.
      if (!_panel->root().isShown()) _panel->OnActivate();
    });
  }

  void onActivate(const Param&) override {
    // Covers the toggle that is still on from before and so has no change to report.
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
