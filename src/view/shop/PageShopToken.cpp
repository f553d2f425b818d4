/*
 * Shows the token shops, one at a time, in a single recycled list with the balance of that shop's
 * currency. A main tab picks a shop directly or, for the two world-map tabs, through a second row
 * of toggles; all of these paths set _shopType and then call BuildShop and BuildEnum. onActivate
 * only stores the requested shop, and AfterActivate sets the toggles to match. A countdown to the
 * daily restock runs beside this and reloads the shop when it ends.
 */
#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/player/PlayerResource.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/MultiPay.h"
#include "game/screens/Rewards.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "view/shop/SlotShopToken.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using TokenType = ShopTokenModel::ShopTokenType;
using Base = ShopTokenModel::ShopTypeBase;
using Target = ResultItem::Target;

/// The shops of the content modes' coins, under tabs; the world-map tabs each hold two shops.
class PageShopToken final : public UIBase, public PageShopTokenScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (const auto& [base, toggle] : _toggleDic) {
      toggle.onChange(this, [this, base](bool isOn) { OnChangeToggle(base, isOn); });
    }
    for (const auto* panel : {&_panelDic1, &_panelDic2}) {
      for (const auto& [type, toggle] : *panel) {
        // Both rows share this handler. A toggle turned off is ignored, since the one turned on
        // names the new shop.
        toggle.onChange(this, [this, type](bool isOn) {
          if (!isOn) return;
          _shopType = type;
          BuildShop(false);
          BuildEnum();
        });
      }
    }
    _dailyRemainTimer.setTickCallback({this, &PageShopToken::OnTickDaily});
    _dailyRemainTimer.setCompleteCallback({this, &PageShopToken::OnCompleteDaily});
    ResetSubTabs();
  }

  void onActivate(const Param& param) override {
    // Only remembered here; the list is built in AfterActivate. A request without parameters gets
    // the arena shop under the first world-map tab.
    _shopType = param.get("shopTokenType", TokenType::Arena);
    _shopTypeBase = param.get("shopTypeBase", Base::WorldMap1);
    BuildDailyTimer();
    listen(MM::Key::ShopTokenRefresh, [this] {
      BuildShop(true);
      BuildEnum();
    });
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // A base that has no tab falls back to the first world-map tab.
    const auto& main =
        _toggleDic.contains(_shopTypeBase) ? _toggleDic.at(_shopTypeBase) : _toggleDic.at(Base::WorldMap1);
    // The sub-tab is chosen silently before the main tab changes, so that a single build follows.
    // For Tower under WorldMap2, the Tower toggle is set here, then turning the main tab on runs
    // OnChangeToggle, which finds Tower among its toggles and builds it.
    if (_panelDic1.contains(_shopType)) {
      if (!_panelDic1.at(_shopType).isOn()) _panelDic1.at(_shopType).setWithoutNotify(true);
    } else if (_panelDic2.contains(_shopType)) {
      if (!_panelDic2.at(_shopType).isOn()) _panelDic2.at(_shopType).setWithoutNotify(true);
    }
    // Turning the tab on builds through its handler, hence the return; a tab already on reports
    // nothing, so the two calls below build instead.
    if (!main.isOn()) return main.set(true);
    BuildShop(false);
    BuildEnum();
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    ResetSubTabs();
  }

 private:
  /// Each opening starts from the first shop of either world-map tab, the first one included: a tab with neither of
  /// its shops chosen would go on showing the shop of the tab before.
  void ResetSubTabs() {
    // Set without notifying, because the handler would switch _shopType and build a list, even
    // while the page is closing.
    _panelDic1.at(TokenType::Arena).setWithoutNotify(true);
    _panelDic2.at(TokenType::SoulDungeon).setWithoutNotify(true);
  }

  void OnChangeToggle(Base base, bool isOn) {
    if (!isOn) return;
    const bool isFirst = base == Base::WorldMap1, isSecond = base == Base::WorldMap2;
    _panel1.setActive(isFirst);
    _panel2.setActive(isSecond);
    if (!isFirst && !isSecond) {
      // Tabs outside the two worlds hold one shop each; whatever is neither Guild nor Friend opens
      // the Cash shop.
      _shopType = base == Base::Guild ? TokenType::Guild : base == Base::Friend ? TokenType::Friend : TokenType::Cash;
      BuildShop(false);
      return BuildEnum();
    }
    const auto& tabs = isFirst ? _panelDic1 : _panelDic2;
    const auto first = isFirst ? TokenType::Arena : TokenType::SoulDungeon;
    const auto second = isFirst ? TokenType::StarryCoast : TokenType::Tower;
    // A shop already chosen for this world is kept. Otherwise the toggle that is on decides:
    // coming from Guild to the second world with Tower on opens Tower. Without this, _shopType
    // would still name the shop of the tab just left.
    if (tabs.contains(_shopType)) {
      tabs.at(_shopType).setWithoutNotify(true);
    } else if (tabs.at(first).isOn()) {
      _shopType = first;
    } else if (tabs.at(second).isOn()) {
      _shopType = second;
    }
    BuildShop(false);
    BuildEnum();
  }

  void BuildShop(bool isRefresh) {
    _scroll->setActive(true);
    auto items = mapped(ShopDataSet::GetTokenModelList(_shopType),
                        [](const auto& row) { return SlotShopToken::MakeParam(row); });
    // A refresh passes the new rows to the list already built; a change of shop builds the list
    // from its source again.
    if (isRefresh) return _scroll->refresh(std::move(items));
    _scroll->build(_source, std::move(items));
  }

  void BuildEnum() {
    static const std::map<TokenType, Target> currencies{{TokenType::Arena, Target::HonorCoin},
                                                        {TokenType::Friend, Target::FriendPoint},
                                                        {TokenType::Guild, Target::GuildCoin},
                                                        {TokenType::StarryCoast, Target::CoastCoin},
                                                        {TokenType::SoulDungeon, Target::SoulCoin},
                                                        {TokenType::Tower, Target::TowerCoin},
                                                        {TokenType::Cash, Target::Cash}};
    const auto found = currencies.find(_shopType);
    // A shop without an entry in the table hides the balance rather than keep that of the shop
    // before.
    _objEnum->setActive(found != currencies.end());
    if (found == currencies.end()) return;
    // One widget serves every shop, so its currency is set again before each value.
    _objEnum->OnCreate(found->second);
    _objEnum->BuildValue(SlotShopToken::owned(found->second));
  }

  /// To the restock of the first daily offer among the player's rows.
  void BuildDailyTimer() {
    const auto rows = ShopDataSet::GetPlayerShopTokenList();
    // Rows without a Model are passed over; testing it first also keeps the next comparison from
    // reading through null.
    const auto daily = firstWhere(rows, [](const auto& row) {
      return row->Model && row->Model->refreshType == ShopTokenModel::RefreshType::Daily;
    });
    _dailyTimeObj.setActive(daily != nullptr);
    // With no daily offer the countdown is stopped as well as hidden, or one set earlier could
    // still run out and reload the shop.
    if (!daily) return _dailyRemainTimer.tickOff();
    _dailyRemainTimer.setTime(daily->refresh_at);
    // Writes the text at once instead of leaving the old one until the first tick.
    OnTickDaily();
  }

  void OnTickDaily() {
    _dailyTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _dailyRemainTimer.end_time()));
  }

  // The restocked rows come with the server's answer, so the list and the timer are rebuilt in the
  // callback. Building the timer again reads the new refresh_at, which starts the next countdown.
  void OnCompleteDaily() {
    ShopLogic::Page({this, [this] {
                       BuildShop(false);
                       BuildDailyTimer();
                     }});
  }

  OrderedMap<Base, ui::Toggle> _toggleDic = childrenOf("tabs");
  // The toggles and the node below come from the same child: the map switches between shops, the
  // node shows or hides the whole row.
  OrderedMap<TokenType, ui::Toggle> _panelDic1 = childrenOf("panel1");
  ui::Node _panel1 = child("panel1");
  OrderedMap<TokenType, ui::Toggle> _panelDic2 = childrenOf("panel2");
  ui::Node _panel2 = child("panel2");
  TokenType _shopType = TokenType::Arena;
  Base _shopTypeBase = Base::WorldMap1;
  ui::Nested<UIObjEnum> _objEnum = child("objEnum");
  ui::Node _dailyTimeObj = child("dailyTimeObj");
  ui::Text _dailyTimeText = child("dailyTimeText");
  RemainTimer _dailyRemainTimer;
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotShopToken> _source{child("scroll")};
};

Param sample() { return PageShopToken::MakeParam(TokenType::Arena, Base::WorldMap1); }

const auto registered =
    UIMeta::page<PageShopToken>(UI::Type::ShopToken, "shop/PageShopToken").cameraOff().sample(sample).add();

}  // namespace
