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
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using TokenType = ShopTokenModel::ShopTokenType;
using Base = ShopTokenModel::ShopTypeBase;
using Target = ResultItem::Target;

BBNumber owned(Target currency) {
  if (currency == Target::Cash) return BBNumber(PlayerDataSet::playerCash()->totalCash());
  return PlayerDataSet::playerResource()->GetResource(currency);
}

/// The hero's ghost look, which a hero-skin offer of a token shop sells; null when the tables lack it.
Ref<HeroSkinModel> ghostSkinOf(int heroId) {
  const auto constants = SoulDungeonDataSet::constModel();
  return constants ? HeroDataSet::getHeroSkin(heroId, constants->ghost_skin_id) : nullptr;
}

/// One offer of a token shop, checked on the client before it is bought.
class SlotShopToken final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<ShopTokenModel> row) { return {{"shop_token_model", std::move(row)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _buyBtn.onClick(this, &SlotShopToken::OnClickBuyBtn);
    _slotCaptainEquipmentBtn.onClick(this, [this] {
      UIManager::show(UI::Type::RewardInfo,
                      PopupResultRewardInfoScreen::MakeParam(_shopTokenModel->rewardType, _shopTokenModel->reward_id));
    });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _shopTokenModel = param.get<Ref<ShopTokenModel>>("shop_token_model");
    _firstItem = nullptr;
    _playerShopToken = ShopDataSet::GetPlayerShopToken(_shopTokenModel->shopType, _shopTokenModel->id);
    const auto& row = *_shopTokenModel;
    _refreshTypeSetting.active(row.refreshType);
    _nameText.set(ResultItemUtil::GetName(row.rewardType, row.reward_id));
    const bool isCaptainEquipment = row.rewardType == Target::CaptainEquipment;
    _slotReward->setActive(!isCaptainEquipment);
    _slotCaptainEquipmentBtn.setActive(isCaptainEquipment);
    if (isCaptainEquipment) {
      _imageCaptainEquipment.set(CaptainDataSet::GetEquipIcon(row.reward_id));
    } else if (const auto skin = row.rewardType == Target::HeroSkin ? ghostSkinOf(row.reward_id) : nullptr) {
      _slotReward->BuildInfo(Target::HeroSkin, skin->idx, BBNumber(1));
      _nameText.set(ResultItemUtil::GetName(Target::HeroSkin, skin->idx));
    } else {
      _slotReward->BuildInfo(row.rewardType, row.reward_id, BBNumber(row.reward_value));
    }
    const int remain = remainCount();
    _cantBuyTypeSetting.active(isSkinOwned() || remain < 1);
    const bool showsCount = isSkinOwned() || row.refreshType != ShopTokenModel::RefreshType::Always;
    _buyCountText.set(showsCount ? fmt::format("({}/{})", remain, row.buy_count) : "");
    _costText.set(ResultItemUtil::getAmountStr(row.costType, 0, row.cost, true));
    _buyBtn.SetLackResourceColor(owned(row.costType) < BBNumber(row.cost));
  }

 private:
  /// An offer that the player has no row of yet is whole.
  int remainCount() const { return _playerShopToken ? _playerShopToken->remain_count : _shopTokenModel->buy_count; }

  bool isSkinOwned() const {
    if (_shopTokenModel->rewardType != Target::HeroSkin) return false;
    const auto hero = HeroDataSet::getHero(_shopTokenModel->reward_id);
    const auto skin = ghostSkinOf(_shopTokenModel->reward_id);
    return hero && skin && hero->IsHaveSkin(skin->skin_id);
  }

  void OnClickBuyBtn() {
    const auto& row = *_shopTokenModel;
    if (owned(row.costType) < BBNumber(row.cost)) {
      if (row.costType == Target::Cash) return UIManager::showPurchaseInducement();
      return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    }
    if (remainCount() <= 0) return UIManager::playToast(Locale::get("SERVER_lack_count"));
    if (isSkinOwned()) return UIManager::playToast(Locale::get("SERVER_already_have_skin"));
    if (ResultItem::isPickItem(row.rewardType)) {
      return ResultItemUtil::ShowPickItemPopup(row.rewardType, row.reward_id,
                                               {this, [this](int pickId) { BuyOne(pickId); }});
    }
    const bool isRandomEquipment =
        row.rewardType == Target::RandomEquipment || row.rewardType == Target::RandomEquipmentCondition;
    if (isRandomEquipment || (row.refreshType != ShopTokenModel::RefreshType::Always && row.buy_count == 1)) {
      UIManager::show(UI::Type::ShopPurchase,
                      PopupShopPurchaseScreen::MakeParam(_shopTokenModel, {this, [this] { BuyOne(0); }}));
      return;
    }
    UIManager::show(UI::Type::MultiPayItem, PopupMultiPayItemScreen::MakeTokenParam(row.shopType, row.id));
  }

  /// The answer may come after the list has given this slot another offer, so it works from the bought one.
  void BuyOne(int pickId) {
    const auto row = _shopTokenModel;
    ShopLogic::BuyToken(row->shopType, row->id, pickId, 1,
                        [row](const RefList<ResultItem>& items) { AfterBuyOneItem(row, items); });
  }

  static void AfterBuyOneItem(const Ref<ShopTokenModel>& row, const RefList<ResultItem>& items) {
    if (items.empty()) return Log::e("[SlotShopToken] AfterBuyOneItem firstItem is null");
    ResultItemUtil::ShowGetResultItemPopup(items.front(), [] { InAppLogic::checkViewPopup(); });
    MM::pub(MM::Key::ShopTokenRefresh);
    const auto type = row->rewardType;
    if (type == Target::CaptainHair || type == Target::CaptainColor || type == Target::CaptainFace) {
      MM::pub(MM::Key::ChangeCaptainCostumeRedDot);
    }
  }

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
  }

  void onActivate(const Param& param) override {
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
    const auto& main =
        _toggleDic.contains(_shopTypeBase) ? _toggleDic.at(_shopTypeBase) : _toggleDic.at(Base::WorldMap1);
    if (_panelDic1.contains(_shopType)) {
      if (!_panelDic1.at(_shopType).isOn()) _panelDic1.at(_shopType).setWithoutNotify(true);
    } else if (_panelDic2.contains(_shopType)) {
      if (!_panelDic2.at(_shopType).isOn()) _panelDic2.at(_shopType).setWithoutNotify(true);
    }
    if (!main.isOn()) return main.set(true);
    BuildShop(false);
    BuildEnum();
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _panelDic1.at(TokenType::Arena).setWithoutNotify(true);
    _panelDic2.at(TokenType::SoulDungeon).setWithoutNotify(true);
  }

 private:
  void OnChangeToggle(Base base, bool isOn) {
    if (!isOn) return;
    const bool isFirst = base == Base::WorldMap1, isSecond = base == Base::WorldMap2;
    _panel1.setActive(isFirst);
    _panel2.setActive(isSecond);
    if (!isFirst && !isSecond) {
      _shopType = base == Base::Guild ? TokenType::Guild : base == Base::Friend ? TokenType::Friend : TokenType::Cash;
      BuildShop(false);
      return BuildEnum();
    }
    const auto& tabs = isFirst ? _panelDic1 : _panelDic2;
    const auto first = isFirst ? TokenType::Arena : TokenType::SoulDungeon;
    const auto second = isFirst ? TokenType::StarryCoast : TokenType::Tower;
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
    _objEnum->setActive(found != currencies.end());
    if (found == currencies.end()) return;
    _objEnum->OnCreate(found->second);
    _objEnum->BuildValue(owned(found->second));
  }

  /// To the restock of the first daily offer among the player's rows.
  void BuildDailyTimer() {
    const auto rows = ShopDataSet::GetPlayerShopTokenList();
    const auto daily = firstWhere(rows, [](const auto& row) {
      return row->Model && row->Model->refreshType == ShopTokenModel::RefreshType::Daily;
    });
    _dailyTimeObj.setActive(daily != nullptr);
    if (!daily) return _dailyRemainTimer.tickOff();
    _dailyRemainTimer.setTime(daily->refresh_at);
    OnTickDaily();
  }

  void OnTickDaily() {
    _dailyTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _dailyRemainTimer.end_time()));
  }

  void OnCompleteDaily() {
    ShopLogic::Page({this, [this] {
                       BuildShop(false);
                       BuildDailyTimer();
                     }});
  }

  OrderedMap<Base, ui::Toggle> _toggleDic = childrenOf("tabs");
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
  ScrollSlotSource<SlotShopToken> _source{child("scroll"), 10};
};

Param sample() { return PageShopToken::MakeParam(TokenType::Arena, Base::WorldMap1); }

const auto registered =
    UIMeta::page<PageShopToken>(UI::Type::ShopToken, "shop/PageShopToken").cameraOff().sample(sample).add();

}  // namespace
