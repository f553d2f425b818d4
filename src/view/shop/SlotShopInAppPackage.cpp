/*
 * Draws a large shop card for an in-app product and sells it, with one state object per product
 * type deciding how. The slot owns the widgets and the two models. On activation it blanks itself
 * through the `NONE` state, looks the models up and enters the state of the product's type, whose
 * `Build` copies the models and fills the widgets. The slot then reads back the look the state
 * chose, to enable or dim the buy buttons, and taps are passed on to the current state. Banners
 * arrive later and are matched to the showing that asked for them.
 */
#include "view/shop/SlotShopInAppPackage.h"

#include "base/Containers.h"
#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "game/data/event/BannerName.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Shop.h"
#include "game/services/StoreManager.h"
#include "game/services/WebBannerManager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/shop/InAppRoad.h"

namespace {

using State = SlotShopInAppPackage::DefaultState;
using Look = SlotShopInAppPackage::SlotState;
// For this `buy_type` the red-diamond button is used with the entry's own `price`; otherwise the
// normal button carries the store's price text.
constexpr int ForRedDiamonds = 1;

}  // namespace

// The plain card, registered for cash, package, ad-removal, premium and ad products.
class SlotShopInAppPackage::BaseState final : public State {
 public:
  using State::State;

  void Build() override {
    State::Build();
    // Runs before the mission check, so a locked card still shows its price.
    BuildPrice();
    // A locked card ends here: `Init` has already hidden its count and banner, and no banner is
    // asked for.
    if (!IsPassMission()) return lock();
    open(true);
    // Has to follow `open`, as it overwrites the price text and the purchase count written up to
    // then.
    if (_shopProductModel->productType == InAppProductType::Ad) BuildAd();
  }
  void Info() override { InAppLogic::ShowPopupShopInAppPurchase(_shopInAppModel); }

  /// An ad product has no price: its button plays the ad, and the count says how many are left.
  void BuildAd() {
    // With a limit of 5 and 2 watched, the text gets 3 and 5. A player without a record counts as
    // 0.
    const int limit = _shopInAppModel->buy_count;
    _slot._costText.set(InAppRoad::claimText(*_shopInAppModel));
    _slot._infoObj.setActive(true);
    _slot._countText.set(
        Locale::getValue("INAPP.AD_REMAIN_COUNT", limit - (_inappUser ? _inappUser->buy_count : 0), limit));
  }
  /// An ad product is claimed after its ad; it has no store row to go to.
  void Buy() override {
    if (_shopProductModel->productType == InAppProductType::Ad) return InAppRoad::BuyAd(_shopInAppModel);
    State::Buy();
  }

 private:
  void lock();
  void open(bool hasCount);
};

// A pass card differs from the plain one in that it shows no purchase count, and no objective text
// when locked.
class SlotShopInAppPackage::PassState final : public State {
 public:
  using State::State;

  void Build() override {
    State::Build();
    BuildPrice();
    if (!IsPassMission()) return _slotLook(Look::Lock);
    _slotLook(InAppDataSet::IsRemainBuyCount(*_shopInAppModel) ? Look::CanPurchase : Look::PurchaseComplete);
    _buyVisible();
    BuildBanner(_shopProductModel->new_banner_link_global());
  }
  void Info() override { InAppLogic::ShowPopupShopInAppPurchase(_shopInAppModel); }

 private:
  void _slotLook(Look look);
  void _buyVisible();
};

class SlotShopInAppPackage::FreeState final : public State {
 public:
  using State::State;

  void Build() override;
  void Buy() override { InAppRoad::BuyFree(_shopInAppModel); }
  void Info() override { InAppLogic::ShowPopupShopInAppPurchase(_shopInAppModel); }
};

/// A chain's card sells through its steps: its button opens them, and names the price of the step that is next.
class SlotShopInAppPackage::ChainState final : public State {
 public:
  using State::State;

  void Build() override;
  void Buy() override { Info(); }
  void Info() override {
    if (_chainModel) UIManager::show(UI::Type::ShopInAppChain, PopupChainPackageScreen::MakeParam(_chainModel->id));
  }

 private:
  Ref<ShopInAppChainModel> _chainModel;
};

// A package built around a knight's costume. Owning the costume closes the sale even if the entry
// itself was never bought.
class SlotShopInAppPackage::SkinState final : public State {
 public:
  using State::State;

  void Build() override;
  /// A look the player already has is sold out to him, and says so, as the other sold-out cards do.
  void Buy() override {
    if (_isSkinSoldOut) return UIManager::playToast(Locale::get("SERVER_lack_count"));
    State::Buy();
  }
  void Info() override {
    // Once the costume is owned, the info button does nothing; the illustration can still be
    // opened through `Illust`.
    if (!_isSkinSoldOut) InAppLogic::ShowPopupShopInAppPurchase(_shopInAppModel);
  }
  void Illust() override {
    if (_skinModel) UIManager::show(UI::Type::PopupShopSkinIllustDetail, {{"heroSkinModel", _skinModel}});
  }

 private:
  Ref<HeroSkinModel> _skinModel;
  bool _isSkinSoldOut = false;
};

// Runs once per slot. The states live as long as the slot and are used again for later entries, so
// whatever a state remembers must be set anew in its `Build`.
void SlotShopInAppPackage::OnCreate() {
  CustomSlotInterface::OnCreate();
  _infoBtn.onClick(this, &SlotShopInAppPackage::OnClickInfoBtn);
  _buyBtn.onClick(this, &SlotShopInAppPackage::OnClickBuyBtn);
  // Both buy buttons share a handler, because which currency is used is settled by the entry and
  // not by the button.
  _btnBuyRedDia.onClick(this, &SlotShopInAppPackage::OnClickBuyBtn);
  _illustBtn.onClick(this, &SlotShopInAppPackage::OnClickIllustBtn);
  using enum InAppProductType;
  // `NONE` uses the base state itself: entering it blanks the card and builds nothing.
  _fsmSystem.AddState(std::make_unique<DefaultState>(*this, NONE));
  for (const auto type : {Cash, Package, RemoveAd, Premium})
    _fsmSystem.AddState(std::make_unique<BaseState>(*this, type));
  _fsmSystem.AddState(std::make_unique<PassState>(*this, Pass));
  _fsmSystem.AddState(std::make_unique<FreeState>(*this, Free));
  _fsmSystem.AddState(std::make_unique<BaseState>(*this, Ad));
  _fsmSystem.AddState(std::make_unique<ChainState>(*this, Chain));
  _fsmSystem.AddState(std::make_unique<SkinState>(*this, Skin));
  _redDiaIcon.set(ResultItemUtil::getResultItemSprite(ResultItem::Target::RCash));
}

void SlotShopInAppPackage::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  // Comes before any new banner is asked for, so that a banner still loading for the previous
  // entry no longer matches.
  ++_generation;
  // `Init` does not touch this button, so it is hidden here; a state shows it again through
  // `BuildPrice` when the entry costs red diamonds.
  _btnBuyRedDia.setActive(false);
  // Blanks the card before the lookup. If the entry or its product is unknown, the card stays like
  // this, with both buy buttons hidden.
  _fsmSystem.ChangeState(InAppProductType::NONE);
  _shopInAppModel = InAppDataSet::GetInAppModel(param.get<int>("shopInAppModelId"));
  _shopProductModel = _shopInAppModel ? InAppDataSet::GetInAppProductModel(_shopInAppModel->product_id) : nullptr;
  _titleText.set(_shopInAppModel ? Locale::get(fmt::format("SHOP_IN_APP_{}", _shopInAppModel->product_id)) : "");
  // The models must be stored by now: entering the state runs `Build`, which reads them from the
  // slot.
  if (_shopProductModel) _fsmSystem.ChangeState(_shopProductModel->productType);
  // Bought out or not yet unlocked, the card's purchase is drawn off: a tap only says why it cannot be bought.
  const bool isOnSale = _stateType.currentId() == static_cast<int>(Look::CanPurchase);
  for (const auto& button : {_buyBtn, _btnBuyRedDia}) button.EnableSettingActive(isOnSale);
  BuildLimitTime();
}

void SlotShopInAppPackage::OnClickInfoBtn() {
  if (state()) state()->Info();
}

void SlotShopInAppPackage::OnClickBuyBtn() {
  if (state()) state()->Buy();
}

void SlotShopInAppPackage::OnClickIllustBtn() {
  if (state()) state()->Illust();
}

// Works from the entry and the player's record alone, so it is the same for all states. Whatever
// case applies, the text is set or emptied, so no time is left from an earlier entry.
void SlotShopInAppPackage::BuildLimitTime() {
  const auto& entry = _shopInAppModel;
  const auto user = entry ? InAppDataSet::GetInappUser(entry->id) : nullptr;
  // A monthly card counts down the days that it still pays.
  if (_shopProductModel && _shopProductModel->productType == InAppProductType::Premium) {
    // The card is running only with a record that has a start and an end not yet past; otherwise
    // the text is empty.
    const bool isRunning = user && user->start_at > 0 && !TimeControl::nowIsAfter(user->end_at);
    return _limitTimeText.set(
        isRunning ? Locale::getValue("INAPP.PREMIUM_DAY_REMAIN",
                                     TimeControl::getRemainTimeStr(TimeControl::TimeStrType::DD, user->end_at))
                  : "");
  }
  if (!entry || !entry->isLimited() || entry->end_at == 0) return _limitTimeText.set("");
  // Without a `limit_time` the entry's own end holds for everyone. With one, the end is the
  // player's own, taken from his record: a `limit_time` of 3 and no record gives 0, so no time is
  // shown.
  const int64_t end = entry->limit_time < 1 ? entry->end_at : (user ? user->end_at : 0);
  if (end <= 0) return _limitTimeText.set("");
  _limitTimeText.set(Locale::getValue("INAPP.TIME_END_AT",
                                      TimeControl::GetTimeStr(TimeControl::TimeStrType::YYYY_MM_DD_HH_mm_ss, end)));
}

// The states.

void State::OnBegin(const Param& param) {
  FSMState::OnBegin(param);
  Init();
  // `NONE` is entered while the models may be null or still those of the earlier entry, so it must
  // not reach `Build`.
  if (state != static_cast<int>(InAppProductType::NONE)) Build();
}

// Puts the widgets back to a common start, so that a state's `Build` has to switch on only what it
// needs and may return early.
void State::Init() {
  _slot._stateType.active(Look::CanPurchase);
  _slot._costText.set("");
  _slot._redDiaCostText.set("");
  _slot._objectiveText.set("");
  _slot._countText.set("");
  _slot._illustBtn.setActive(false);
  _slot._infoObj.setActive(false);
  _slot._buyBtn.setActive(false);
  _slot._bannerImage.setActive(false);
  _slot._loadingObj.setActive(false);
}

// Overrides call this first: the state still holds the models of the entry it drew before, and the
// helpers below read these fields. The slot's entry must not be null here.
void State::Build() {
  _shopInAppModel = _slot._shopInAppModel;
  _shopProductModel = _slot._shopProductModel;
  _providerModel = InAppDataSet::GetInAppProviderModel(_shopInAppModel->key);
  // Null when the player has no record for this entry; the code below takes that as nothing
  // bought.
  _inappUser = InAppDataSet::GetInappUser(_shopInAppModel->id);
}

// Shows exactly one of the two buy buttons and writes the price on it; the other text stays empty
// from `Init`.
void State::BuildPrice() {
  const bool isRed = _shopInAppModel->buy_type == ForRedDiamonds;
  _slot._buyBtn.setActive(!isRed);
  _slot._btnBuyRedDia.setActive(isRed);
  if (isRed) return _slot._redDiaCostText.set(std::to_string(_shopInAppModel->price));
  _slot._costText.set(StoreManager::GetPriceText(_providerModel));
}

void State::BuildCount(bool hasCount) {
  // With a limit of 3 and 1 bought, the text gets 2 and 3.
  const int bought = _inappUser ? _inappUser->buy_count : 0;
  if (hasCount) {
    _slot._countText.set(Locale::getValue("INAPP.PACKAGE_PURCHASE_COUNT", _shopInAppModel->buy_count - bought,
                                          _shopInAppModel->buy_count));
  }
  // An entry with a `buy_count` of 0 has no limit, so its row stays hidden even though the text
  // was filled.
  _slot._infoObj.setActive(hasCount && _shopInAppModel->buy_count != 0);
}

bool State::IsPassMission() const { return InAppLogic::IsPassMission(*_shopInAppModel); }

void State::BuildBanner(const std::string& bannerKey) {
  _slot._bannerImage.setActive(false);
  _slot._loadingObj.setActive(true);
  // The state is shared by successive entries, so `this` alone cannot tell whose banner arrives.
  // The captured generation can: a banner asked for in showing 4 is dropped once the slot is at 5.
  const auto show = [this, wanted = _slot._generation](engine::Sprite sprite) {
    if (wanted == _slot._generation) AfterLoadBanner(std::move(sprite));
  };
  WebBannerManager::ImageLoad(BannerName::url(bannerKey), {&_slot, show});
}

// The picture is set before it is made visible, so the banner of an earlier entry does not show
// through.
void State::AfterLoadBanner(engine::Sprite sprite) {
  _slot._bannerImage.set(std::move(sprite));
  _slot._bannerImage.setActive(true);
  _slot._loadingObj.setActive(false);
}

// The paid purchase, used wherever a state does not override it.
void State::Buy() { InAppRoad::BuyPaid(_shopInAppModel); }

void SlotShopInAppPackage::BaseState::lock() {
  _slot._stateType.active(Look::Lock);
  _slot._objectiveText.set(Locale::get(fmt::format("INAPP.SHOP_IN_APP_OBJECTIVE_{}", _shopInAppModel->id)));
}

void SlotShopInAppPackage::BaseState::open(bool hasCount) {
  _slot._stateType.active(InAppDataSet::IsRemainBuyCount(*_shopInAppModel) ? Look::CanPurchase
                                                                           : Look::PurchaseComplete);
  // This also decides whether the info row is visible, which is why `BuildAd` switches it on again
  // afterwards.
  BuildCount(hasCount);
  if (_shopInAppModel->buy_type != ForRedDiamonds) _slot._buyBtn.setActive(true);
  BuildBanner(_shopProductModel->new_banner_link_global());
}

void SlotShopInAppPackage::PassState::_slotLook(Look look) { _slot._stateType.active(look); }

void SlotShopInAppPackage::PassState::_buyVisible() {
  if (_shopInAppModel->buy_type != ForRedDiamonds) _slot._buyBtn.setActive(true);
}

void SlotShopInAppPackage::FreeState::Build() {
  State::Build();
  _slot._buyBtn.setActive(true);
  // A free product does not go through `BuildPrice`, so both buttons are set here by hand.
  _slot._btnBuyRedDia.setActive(false);
  const int limit = _shopInAppModel->buy_count;
  const int bought = _inappUser ? _inappUser->buy_count : 0;
  _slot._costText.set(InAppRoad::claimText(*_shopInAppModel));
  // Shown from the second claim on, as the first one needs no ad. With a limit of 4 and 1 claimed
  // the text gets 3 and 3, the total leaving out that first claim. A limit of 1 has no further
  // claims to count.
  if (_inappUser && bought > 0 && limit != 1) {
    _slot._infoObj.setActive(true);
    _slot._countText.set(Locale::getValue("INAPP.AD_REMAIN_COUNT", limit - bought, limit - 1));
  }
  if (!IsPassMission()) {
    _slot._stateType.active(Look::Lock);
    _slot._objectiveText.set(Locale::get(fmt::format("INAPP.SHOP_IN_APP_OBJECTIVE_{}", _shopInAppModel->id)));
    return;
  }
  _slot._stateType.active(InAppDataSet::IsRemainBuyCount(*_shopInAppModel) ? Look::CanPurchase
                                                                           : Look::PurchaseComplete);
  BuildBanner(_shopProductModel->new_banner_link_global());
}

void SlotShopInAppPackage::ChainState::Build() {
  State::Build();
  // Chains are found by the entry's `group_id`. The field is overwritten even with null, so `Info`
  // cannot open the chain of an earlier entry.
  _chainModel = InAppDataSet::GetChainModel(_shopInAppModel->group_id);
  if (!_chainModel) return;
  _slot._buyBtn.setActive(true);
  const auto steps = InAppDataSet::GetInAppModelChainList(_chainModel->id);
  // The first step in list order with purchases left. If step 1 is bought 1 of 1 and step 2 is
  // bought 0 of 1, step 2 names the price.
  const auto next =
      firstWhere(steps, [](const auto& step) { return InAppDataSet::GetBuyCount(step->id) < step->buy_count; });
  // The order of the cases matters: no step left is tested before `next` is read, and a price of 0
  // counts as free before the currency is looked at.
  _slot._costText.set(!next              ? Locale::get("INAPP.SOLD_OUT")
                      : next->price == 0 ? Locale::get("INAPP.FREE_COST_TEXT")
                      : next->buy_type == ForRedDiamonds
                          ? ResultItemUtil::getAmountStr(ResultItem::Target::RCash, next->price, true)
                          : StoreManager::GetPriceText(next->inappProviderModel()));
  if (IsPassMission()) {
    // Judged by the card's own entry, not by the steps, so the look and the price text come from
    // separate counts.
    _slot._stateType.active(InAppDataSet::IsRemainBuyCount(*_shopInAppModel) ? Look::CanPurchase
                                                                             : Look::PurchaseComplete);
  } else {
    _slot._stateType.active(Look::Lock);
    _slot._objectiveText.set(Locale::get(fmt::format("INAPP.SHOP_IN_APP_OBJECTIVE_{}", _shopInAppModel->id)));
  }
  // Asked for whether or not the mission is passed, so a locked chain shows its banner too, and
  // the key comes from the chain instead of the product.
  BuildBanner(_chainModel->GetBannerKey());
}

void SlotShopInAppPackage::SkinState::Build() {
  State::Build();
  BuildPrice();
  // Both fields are cleared because this state object may have shown another costume before, and
  // the handlers above rely on them.
  _skinModel = nullptr;
  _isSkinSoldOut = false;
  // Takes the first knight's costume among the contents; any further ones do not affect the card.
  for (const auto& item : _shopProductModel->itemModelList()) {
    if (item->rewardType != ResultItem::Target::HeroSkin) continue;
    _skinModel = HeroDataSet::GetHeroSkin(item->reward_id);
    break;
  }
  if (!_skinModel) return Log::e("[SlotShopInAppPackageVer3.SkinState] heroSkinModel is null");
  const auto hero = HeroDataSet::getHero(_skinModel->hero_id);
  // Without a hero model for the knight, the costume counts as not owned.
  _isSkinSoldOut = hero && hero->IsHaveSkin(_skinModel->skin_id);
  const bool isBuyable = !_isSkinSoldOut && InAppDataSet::IsRemainBuyCount(*_shopInAppModel);
  _slot._stateType.active(isBuyable ? Look::CanPurchase : Look::PurchaseComplete);
  // A costume can be had once, so the count is 1 of 1 or 0 of 1 whatever the entry's `buy_count`
  // says.
  _slot._countText.set(Locale::getValue("INAPP.PACKAGE_PURCHASE_COUNT", isBuyable ? "1" : "0", "1"));
  BuildBanner(_shopProductModel->new_banner_link_global());
  _slot._infoObj.setActive(true);
  if (_shopInAppModel->buy_type != ForRedDiamonds) _slot._buyBtn.setActive(true);
  // Reached only with a costume found, so `Illust` has something to open.
  _slot._illustBtn.setActive(true);
}
