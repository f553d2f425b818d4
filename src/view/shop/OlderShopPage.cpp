// The older in-app shop page, its panels and their slots. Nothing opens the page; the event screens may list package
// groups.

#include "view/shop/OlderShopPage.h"

#include <initializer_list>
#include <map>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/event/BannerName.h"
#include "game/data/hero/FilterManager.h"
#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/pass/PassModel.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/HeroListManager.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/logic/ShopLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Screens.h"
#include "game/screens/Shop.h"
#include "game/services/AdsManager.h"
#include "game/services/StoreManager.h"
#include "game/services/WebBannerManager.h"
#include "util/DailyTimer.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/ObjectPool.h"
#include "util/RemainTimer.h"
#include "util/Setting.h"
#include "util/TimeControl.h"
#include "view/reward/SlotResultReward.h"
#include "view/shop/InAppRoad.h"
#include "view/shop/SlotShopInApp.h"
#include "view/shop/SlotShopSkin.h"
#include "view/shop/SlotShopToken.h"
#include "view/widgets/UIObjEnum.h"
#include "view/widgets/UIObjFilter.h"

namespace {

using Target = ResultItem::Target;
constexpr int ForRedDiamonds = 1;

// Callers compare this with objective_value and treat the entry as locked while it is lower. With
// 3 of 5 the entry is locked, with 5 it is open, and an objective_value of 0 is met from the
// start.
int64_t progressOf(const ShopInAppModel& entry) { return MissionDataSet::getMissionTotalCount(entry.objective); }

/// A package of a group: type 1 for a downloaded banner, type 2 for the others. Type 1 buys at once from its button;
/// type 2 asks first.
class SlotNewShopInAppPackage : public CustomSlotInterface {
 public:
  // The type is fixed for the slot's life. It decides whether a label is shown, when the count is
  // shown and how a paid entry is bought.
  SlotNewShopInAppPackage(ui::Node root, bool isSecondType)
      : CustomSlotInterface(std::move(root)), _isType2(isSecondType) {}

  static Param MakeParam(int shopInAppModelId) { return {{"shopInAppModelId", shopInAppModelId}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _buyBtn.onClick(this, &SlotNewShopInAppPackage::OnClickBuyBtn);
    // The icon is the same for whatever entry the slot holds, so it is set once here, and
    // buildPrice only shows or hides it.
    _redDiaIcon.set(ResultItemUtil::getResultItemSprite(Target::RCash));
  }

  /// Everything is drawn anew, whatever the product, so that nothing of the last entry is left.
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // Raised even if no entry is found, so that a banner still on its way for the last entry is
    // dropped in that case too.
    ++_generation;
    _shopInAppModel = InAppDataSet::GetInAppModel(param.get<int>("shopInAppModelId"));
    _shopInAppProductModel = _shopInAppModel ? _shopInAppModel->shopInAppProductModel() : nullptr;
    // The looks of the slot: 0 can be bought, 1 is locked behind an objective, 2 is sold out or
    // already owned. The builders below start from 0 and change it where needed.
    _uiTypeSetting.active(0);
    for (const auto& text : {_costText, _countText, _objectiveText, _lableText}) text.set("");
    _infoObj.setActive(false);
    _lableObj.setActive(false);
    _redDiaIcon.setActive(false);
    if (!_shopInAppModel || !_shopInAppProductModel) return;
    // Gifts and ad products share one builder because neither has a price. A pass has its own,
    // since owning it is read from the pass data and not from the number of purchases.
    switch (_shopInAppProductModel->productType) {
      case InAppProductType::Pass:
        buildPass();
        break;
      case InAppProductType::Free:
      case InAppProductType::Ad:
        buildFree();
        break;
      default:
        buildInApp();
        break;
    }
    buildBanner();
  }

 protected:
  // Dereferences the entry, so it may be called only once _shopInAppModel is known to be set.
  int bought() const { return InAppDataSet::GetBuyCount(_shopInAppModel->id); }

  // Fills the price from the entry itself for red diamonds, and from the store's provider row
  // otherwise. The diamond icon follows the same test, so that icon and number agree.
  void buildPrice() {
    const bool isRed = _shopInAppModel->buy_type == ForRedDiamonds;
    _redDiaIcon.setActive(isRed);
    _costText.set(isRed ? std::to_string(_shopInAppModel->price)
                        : StoreManager::GetPriceText(InAppDataSet::GetInAppProviderModel(_shopInAppModel->key)));
  }

  void buildLabel() {
    // A label belongs to type 2 and needs a positive value. Value 1 picks the first text and
    // anything higher the second; otherwise the label stays hidden, as OnActivate left it.
    if (!_isType2 || _shopInAppModel->label <= 0) return;
    _lableObj.setActive(true);
    _lableText.set(Locale::get(_shopInAppModel->label == 1 ? "INAPP.SHOP_IN_APP_LABEL1" : "INAPP.SHOP_IN_APP_LABEL2"));
  }

  // Chooses the look from objective and purchases. The objective is tested first and returns, so a
  // locked entry shows its condition even if its purchases are used up.
  void stateRule() {
    const auto& entry = *_shopInAppModel;
    _uiTypeSetting.active(0);
    if (progressOf(entry) < entry.objective_value) {
      _uiTypeSetting.active(1);
      return _objectiveText.set(Locale::get(fmt::format("INAPP.SHOP_IN_APP_OBJECTIVE_{}", entry.id)));
    }
    // A buy_count of 0 means no limit: such an entry never turns to the sold-out look. With
    // buy_count 3 it turns at the third purchase.
    if (entry.buy_count >= 1 && bought() >= entry.buy_count) _uiTypeSetting.active(2);
  }

  void buildInApp() {
    const auto& entry = *_shopInAppModel;
    buildPrice();
    buildLabel();
    // Type 1 shows the count even for an entry sold once; type 2 shows it from two purchases up.
    const bool showsCount = _isType2 ? entry.buy_count > 1 : true;
    _infoObj.setActive(showsCount);
    // With 4 allowed and 1 bought the text is given 3 and 4, the purchases left and the limit.
    if (showsCount)
      _countText.set(Locale::getValue("INAPP.PACKAGE_PURCHASE_COUNT", entry.buy_count - bought(), entry.buy_count));
    stateRule();
  }

  void buildPass() {
    const auto& entry = *_shopInAppModel;
    buildPrice();
    buildLabel();
    _uiTypeSetting.active(0);
    // The same lock as in stateRule, repeated here because the sold-out test that follows it is a
    // different one for a pass.
    if (progressOf(entry) < entry.objective_value) {
      _uiTypeSetting.active(1);
      return _objectiveText.set(Locale::get(fmt::format("INAPP.SHOP_IN_APP_OBJECTIVE_{}", entry.id)));
    }
    const auto& product = *_shopInAppProductModel;
    if (product.rewardType == Target::PassContents) {
      // A contents pass counts as bought once the player's own pass is gold. A player without a
      // record of that pass gets a null here and still sees it as buyable.
      const auto pass = PassDataSet::GetPlayerPassContents(product.reward_id);
      return _uiTypeSetting.active(pass && pass->is_gold ? 2 : 0);
    }
    if (product.rewardType == Target::PassSeason) {
      const auto pass = PassDataSet::GetPlayerPassSeason(product.reward_id);
      return _uiTypeSetting.active(pass && pass->is_gold ? 2 : 0);
    }
    // Reached by a pass product whose reward is neither of the two kinds above; it falls back on
    // the purchase count, as other packages do.
    if (entry.buy_count >= 1 && bought() >= entry.buy_count) _uiTypeSetting.active(2);
  }

  // Sets the button's text and the remaining count for products without a price. No label is built
  // here, so one stays hidden even in a type 2 slot.
  void buildFree() {
    const auto& entry = *_shopInAppModel;
    const bool isAd = _shopInAppProductModel->productType == InAppProductType::Ad;
    if (isAd) {
      _costText.set(Locale::get("INAPP.AD_BTN_TEXT", "광고 보기"));
      _infoObj.setActive(true);
      // For an ad product each claim follows an ad, so the limit is the full buy_count: with 5
      // allowed and 2 claimed the text is given 3 and 5.
      _countText.set(Locale::getValue("INAPP.AD_REMAIN_COUNT", entry.buy_count - bought(), entry.buy_count));
    } else if (bought() == 0 || entry.buy_count == 1) {
      // The claim costs nothing here, and the count stays hidden because OnActivate switched the
      // info node off. With buy_count 1 this text remains after the claim, while stateRule turns
      // the slot to sold out.
      _costText.set(Locale::get("INAPP.FREE_COST_TEXT", "수령하기"));
    } else {
      _costText.set(Locale::get("INAPP.AD_BTN_TEXT", "광고 보기"));
      _infoObj.setActive(true);
      // The first claim was free, so ads cover one claim fewer than buy_count. With buy_count 4
      // and 1 claimed the text is given 3 and 3; with 2 claimed it is given 2 and 3.
      _countText.set(Locale::getValue("INAPP.AD_REMAIN_COUNT", entry.buy_count - bought(), entry.buy_count - 1));
    }
    stateRule();
  }

  void buildBanner() {
    // The old picture is hidden before the new one is asked for, so a reused slot shows the
    // loading sign and not the banner of another entry.
    _bannerImage.setActive(false);
    _mainImgLoadingObj.setActive(true);
    const auto show = [this, wanted = _generation](engine::Sprite sprite) {
      // Slots are reused from a pool. By the time a picture arrives the slot may hold another
      // entry, and a generation that differs tells so.
      if (wanted != _generation) return;
      _bannerImage.set(std::move(sprite));
      _bannerImage.setActive(true);
      _mainImgLoadingObj.setActive(false);
    };
    WebBannerManager::ImageLoad(BannerName::url(_shopInAppProductModel->new_banner_link_global()), {this, show});
  }

  // Tests the refusals one after the other and shows a toast for the first that applies: purchases
  // used up, outside the sale window, objective not reached. Only then does the product type
  // choose the way to buy.
  void OnClickBuyBtn() {
    if (!_shopInAppModel || !_shopInAppProductModel) return;
    // A reference of its own, which the callbacks below can hold on to even if the slot is given
    // another entry before they run.
    const auto entry = _shopInAppModel;
    const auto user = InAppDataSet::GetInappUser(entry->id);
    // Without a player record nothing has been bought yet, and a buy_count of 0 sets no limit, so
    // neither is refused here.
    if (user && entry->buy_count > 0 && bought() >= entry->buy_count)
      return UIManager::playToast(Locale::get("SERVER_lack_count"));
    // An entry marked as limited but without a window passes this test; just a window that exists
    // and is not open refuses.
    if (entry->isLimited() && entry->hasWindow() && !entry->isWindowOpen()) {
      return UIManager::playToast(Locale::get("SERVER_inapp_no_valid_time"));
    }
    if (progressOf(*entry) < entry->objective_value) {
      return UIManager::playToast(Locale::get("SERVER_inapp_lack_objective_count"));
    }
    const auto type = _shopInAppProductModel->productType;
    // The first claim of a gift goes straight through with the ad flag false. Later claims fall to
    // the next test and share the road of the ad products.
    if (type == InAppProductType::Free && bought() == 0) return InAppLogic::BuyFreeInapp(entry->id, {}, false);
    if (type == InAppProductType::Free || type == InAppProductType::Ad) {
      return AdsManager::Show(AdsManager::AdType::ShopInApp,
                              [id = entry->id] { InAppLogic::BuyFreeInapp(id, {}, true); });
    }
    // Type 2 leaves the rest to the purchase popup. Type 1 goes on below, where AfterCheck runs as
    // the callback of CheckInApp.
    if (_isType2) return InAppLogic::ShowPopupShopInAppPurchase(entry);
    InAppLogic::CheckInApp(entry->inappProviderModel(), [entry] { InAppLogic::AfterCheck(entry); });
  }

  const bool _isType2;
  UITypeSetting _uiTypeSetting = root();
  ui::Image _bannerImage = child("bannerImage");
  ui::Node _mainImgLoadingObj = child("mainImgLoadingObj");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Node _infoObj = child("infoObj");
  ui::Text _objectiveText = child("objectiveText");
  ui::Text _costText = child("buyBtn/costText");
  ui::Text _countText = child("countText");
  ui::Image _redDiaIcon = child("redDiaIcon");
  ui::Node _lableObj = child("lableObj");
  ui::Text _lableText = child("lableText");
  Ref<ShopInAppModel> _shopInAppModel;
  Ref<ShopInAppProductModel> _shopInAppProductModel;
  int _generation = 0;
};

class SlotNewShopInAppPackage1 final : public SlotNewShopInAppPackage {
 public:
  // Fixes the type in a constructor that takes the root alone, which lets each of the two layouts
  // be pooled as a class of its own.
  explicit SlotNewShopInAppPackage1(ui::Node root) : SlotNewShopInAppPackage(std::move(root), false) {}
};

class SlotNewShopInAppPackage2 final : public SlotNewShopInAppPackage {
 public:
  explicit SlotNewShopInAppPackage2(ui::Node root) : SlotNewShopInAppPackage(std::move(root), true) {}
};

/// Several package entries under one title, with one count-down for the group.
class SlotNewPackageGroup final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // Passes on a shared reference to the list, not a copy of it.
  static Param MakeParam(Ref<RefList<ShopInAppModel>> entries) { return {{"shopInAppModelList", std::move(entries)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _periodTimer.setTickCallback({this, &SlotNewPackageGroup::OnTickPeriodTimer});
  }

  /// The list is shared with whoever built it, who may still add to it.
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // A reused slot may still be counting for its last group, and not every path of
    // BuildPeriodTime sets the timer again.
    _periodTimer.tickOff();
    _entries = param.get<Ref<RefList<ShopInAppModel>>>("shopInAppModelList");
    // The first entry speaks for the group: title, sale mark and count-down are taken from it, so
    // the order of the list matters.
    _first = _entries->empty() ? nullptr : _entries->front();
    _product = _first ? _first->shopInAppProductModel() : nullptr;
    BuildInApp();
    // Slots are made for the entries that the list holds now. Entries added to the shared list
    // later show up only at the next activation.
    BuildList();
    BuildPeriodTime();
  }

  void Clear() override {
    CustomSlotInterface::Clear();
    // Without this a slot that waits in its pool would go on ticking and writing its text.
    _periodTimer.tickOff();
  }

 private:
  void BuildInApp() {
    if (!_first) return _titleText.set("");
    // A group of one is titled by its product, a group of two or more by its group_id. An empty
    // list never gets here, because it has no first entry.
    _titleText.set(_entries->size() < 2 ? Locale::get(fmt::format("SHOP_IN_APP_{}", _first->product_id))
                                        : Locale::get(fmt::format("INAPP.SHOP_IN_APP_GROUP_{}", _first->group_id)));
    _saleObj.setActive(_first->is_sale > 0);
  }

  void BuildList() {
    // The slots of the last activation go back to their pools before new ones are taken, so that
    // they can be used again. The two lists must be emptied along with this, or a slot would be
    // returned twice.
    for (const auto* slot : _shown1) _pool1.returnObj(*slot);
    for (const auto* slot : _shown2) _pool2.returnObj(*slot);
    _shown1.clear();
    _shown2.clear();
    for (const auto& entry : *_entries) {
      // Each entry picks its own slot type, so one group may mix both: banner_type 0 takes a type
      // 1 slot and any other value a type 2 slot.
      if (entry->banner_type != 0) {
        auto& slot = _pool2.getObj();
        slot.OnActivate(SlotNewShopInAppPackage2::MakeParam(entry->id));
        _shown2.push_back(&slot);
      } else {
        auto& slot = _pool1.getObj();
        slot.OnActivate(SlotNewShopInAppPackage1::MakeParam(entry->id));
        _shown1.push_back(&slot);
      }
    }
  }

  // Decides whether the group shows a time at all, and to which end it runs. The text starts
  // hidden, and the paths that have something to show switch it on.
  void BuildPeriodTime() {
    _periodText.setActive(false);
    if (!_first || !_product) return;
    const auto user = InAppDataSet::GetInappUser(_first->id);
    const bool hasPersonal = user && user->start_at != 0 && user->end_at != 0;
    // A premium product counts to the end of the player's own window. Without one, or after its
    // end, nothing is shown, and the entry's sale dates are not looked at.
    if (_product->productType == InAppProductType::Premium) {
      if (hasPersonal && TimeControl::nowIsBefore(user->end_at)) return count(user->end_at);
      return;
    }
    // An entry with a limit_time of 1 or more shows a time only when the player has a window of
    // their own. Until then its text stays hidden, even if the entry has sale dates.
    if (!_first->isLimited() || (_first->limit_time >= 1 && !hasPersonal)) return;
    _periodText.setActive(true);
    int64_t end = 0;
    // The personal window goes before the entry's dates. With a personal end of 500 and an entry
    // end of 900, the group counts to 500.
    if (user && user->start_at >= 1 && user->end_at >= 1) {
      end = user->end_at;
    } else if (_first->start_at >= 1 && _first->end_at >= 1) {
      end = _first->end_at;
    } else {
      return;
    }
    if (TimeControl::nowIsBefore(end)) return count(end);
    // Reached when the end lies in the past: the text says so, and the timer stays off from
    // OnActivate, so nothing overwrites it.
    _periodText.set(Locale::get("INAPP.LIMITED_PERIOD_END"));
  }

  void count(int64_t end) {
    _periodText.setActive(true);
    // The time must be set before the handler is called, since the handler reads its end from the
    // timer.
    _periodTimer.setTime(end);
    OnTickPeriodTimer();
  }

  void OnTickPeriodTimer() {
    // Premium shows whole days inside a sentence, while other products show days, hours, minutes
    // and seconds.
    const bool isPremium = _product && _product->productType == InAppProductType::Premium;
    const int64_t end = _periodTimer.end_time();
    _periodText.set(isPremium ? Locale::getValue("INAPP.PREMIUM_DAY_REMAIN",
                                                 TimeControl::getRemainTimeStr(TimeControl::TimeStrType::DD, end))
                              : TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, end));
  }

  ui::Text _titleText = child("titleText");
  ui::Text _periodText = child("periodText");
  ui::Node _saleObj = child("saleObj");
  // Both pools place their slots under the same grid node, so type 1 and type 2 packages of a
  // group stand in one grid.
  SlotPool<SlotNewShopInAppPackage1> _pool1{child("grid"), "shop/SlotNewShopInAppPackage1"};
  SlotPool<SlotNewShopInAppPackage2> _pool2{child("grid"), "shop/SlotNewShopInAppPackage2"};
  // Slots borrowed from the pools, kept so that BuildList can hand them back. They are not owned
  // here and must not be deleted.
  std::vector<SlotNewShopInAppPackage1*> _shown1;
  std::vector<SlotNewShopInAppPackage2*> _shown2;
  RemainTimer _periodTimer;
  Ref<RefList<ShopInAppModel>> _entries;
  Ref<ShopInAppModel> _first;
  Ref<ShopInAppProductModel> _product;
};

/// A costume offer with its banner, bought after the package confirmation. Looks: 0 buyable, 2 sold out or owned.
class SlotShopSkinPackage final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<ShopSkinModel> offer) { return {{"shop_skin_model", std::move(offer)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _buyBtn.onClick(this, &SlotShopSkinPackage::OnClickBuyBtn);
    _illustBtn.onClick(this, &SlotShopSkinPackage::OnClickIllustBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    ++_generation;
    _shopSkinModel = param.get("shop_skin_model", Ref<ShopSkinModel>{});
    // Null if the offer is missing or has no costume item. The code below tests for it, so an
    // offer without one can still show its price and banner.
    _shopSkinItemModel = _shopSkinModel ? _shopSkinModel->getSkinItemModel() : nullptr;
    if (!_shopSkinModel) return;
    _playerShopSkin = ShopDataSet::GetPlayerShopSkin(_shopSkinModel->id);
    _costText.set(ResultItemUtil::getAmountStr(_shopSkinModel->costType, 0, _shopSkinModel->cost, true));
    // A missing player record means nothing has been bought. Unlike the buy_count of in-app
    // entries, remain_count runs downwards, so 0 is sold out.
    const bool isSoldOut = _playerShopSkin && _playerShopSkin->remain_count <= 0;
    _uiTypeSetting.active(isSoldOut || (_shopSkinItemModel && SlotShopSkin::ownsLook(*_shopSkinItemModel)) ? 2 : 0);
    // The illustration button opens a knight's costume, so it is hidden for other kinds of reward,
    // such as a captain's.
    _illustBtn.setActive(_shopSkinItemModel && _shopSkinItemModel->rewardType == Target::HeroSkin);
    _bannerImage.setActive(false);
    _mainImgLoadingObj.setActive(true);
    const auto show = [this, wanted = _generation](engine::Sprite sprite) {
      // The slot may have been given another offer while the picture was loading; a generation
      // that no longer matches drops it.
      if (wanted != _generation) return;
      _bannerImage.set(std::move(sprite));
      _bannerImage.setActive(true);
      _mainImgLoadingObj.setActive(false);
    };
    if (!_shopSkinModel->banner_key.empty()) {
      WebBannerManager::ImageLoad(BannerName::url(_shopSkinModel->banner_link_global()), {this, show});
    }
  }

  void Clear() override { CustomSlotInterface::Clear(); }

 private:
  // Checks what the player can pay first, then the purchases left, then whether the costume is
  // already owned. The first failure ends the attempt, and nothing is bought before the
  // confirmation popup calls back.
  void OnClickBuyBtn() {
    const auto offer = _shopSkinModel;
    if (!offer) return;
    if (SlotShopToken::owned(offer->costType) < BBNumber(offer->cost)) {
      // Too little of this currency leads to the offer to buy more, where other currencies just
      // get a toast.
      if (offer->costType == Target::Cash) return UIManager::showPurchaseInducement();
      return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    }
    if (_playerShopSkin && _playerShopSkin->remain_count < 1)
      return UIManager::playToast(Locale::get("SERVER_lack_count"));
    if (_shopSkinItemModel && SlotShopSkin::ownsLook(*_shopSkinItemModel)) {
      return UIManager::playToast(Locale::get("SERVER_already_have_skin"));
    }
    // The callback holds the offer itself and not the slot, so the purchase is for what was
    // confirmed even if the slot has been reused meanwhile.
    UIManager::show(UI::Type::ShopSkinPurchasePackage,
                    {{"shopSkinModel", offer}, {"buyCb", Callback<>([offer] {
                                                  ShopLogic::BuySkinShop(offer->id, [](RefList<ResultItem> items) {
                                                    // An empty result is taken as a failed purchase: it
                                                    // is logged, and no refresh is sent.
                                                    if (items.empty())
                                                      return Log::e("[SlotShopSkinPackage] AfterBuyItem list is null");
                                                    MM::pub(MM::Key::ShopSkinRefresh);
                                                    // PageNewShopInApp listens for this key and not for
                                                    // ShopSkinRefresh, so this message is what makes the
                                                    // page draw its costumes anew.
                                                    MM::pub(MM::Key::ShopInAppRefresh);
                                                  });
                                                })}});
  }

  void OnClickIllustBtn() {
    if (!_shopSkinItemModel) return;
    // The costume is looked up at the click, and nothing opens if the data set has none with that
    // id.
    if (const auto skin = HeroDataSet::GetHeroSkin(_shopSkinItemModel->reward_id)) {
      UIManager::show(UI::Type::PopupShopSkinIllustDetail, {{"heroSkinModel", skin}});
    }
  }

  UITypeSetting _uiTypeSetting = root();
  ui::Image _bannerImage = child("bannerImage");
  ui::Node _mainImgLoadingObj = child("mainImgLoadingObj");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Button _illustBtn = child("illustBtn");
  ui::Text _costText = child("buyBtn/costText");
  Ref<ShopSkinModel> _shopSkinModel;
  Ref<ShopSkinItemModel> _shopSkinItemModel;
  Ref<PlayerShopSkin> _playerShopSkin;
  int _generation = 0;
};

/// Costume offers under one title, with a count-down to the end of the first one's sale.
class SlotSkinGroup final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The offers travel by value, so the slot keeps a list of its own, unlike SlotNewPackageGroup,
  // which shares one.
  static Param MakeParam(RefList<ShopSkinModel> offers) { return {{"shopSkinModelList", std::move(offers)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _periodTimer.setTickCallback({this, &SlotSkinGroup::OnTickPeriodTimer});
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _periodTimer.setTime(0);
    _periodTimer.tickOff();
    _offers = param.get<RefList<ShopSkinModel>>("shopSkinModelList");
    // As in a package group, the first offer gives the title and the end of the count-down,
    // whatever dates the others have.
    _first = _offers.empty() ? nullptr : _offers.front();
    BuildInfo();
    BuildList();
    BuildPeriodTime();
  }

  void Clear() override {
    CustomSlotInterface::Clear();
    _periodTimer.tickOff();
  }

 private:
  void BuildInfo() {
    if (!_first) return _titleText.set("");
    // A single offer is titled by its own id, several by the group_id of the first.
    _titleText.set(_offers.size() == 1 ? Locale::get(fmt::format("SHOP_SKIN_{}", _first->id))
                                       : Locale::get(fmt::format("INAPP.SHOP_IN_APP_GROUP_{}", _first->group_id)));
  }

  void BuildList() {
    // Last activation's slots are returned and forgotten before new ones are taken, so that none
    // is returned twice.
    for (const auto* slot : _shown) _pool.returnObj(*slot);
    _shown.clear();
    for (const auto& offer : _offers) {
      auto& slot = _pool.getObj();
      slot.OnActivate(SlotShopSkinPackage::MakeParam(offer));
      _shown.push_back(&slot);
    }
  }

  void BuildPeriodTime() {
    _periodText.setActive(false);
    // Both dates must be set for a time to show. The start is tested only for being set and is not
    // compared with the present.
    if (!_first || _first->start_at <= 0 || _first->end_at <= 0) return;
    _periodText.setActive(true);
    // An ended sale shows a fixed text, and the timer, switched off in OnActivate, is not started
    // again.
    if (!TimeControl::nowIsBefore(_first->end_at)) {
      return _periodText.set(Locale::get("SKIN.LIMITED_PERIOD_END"));
    }
    _periodTimer.setTime(_first->end_at);
    OnTickPeriodTimer();
  }

  void OnTickPeriodTimer() {
    _periodText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _periodTimer.end_time()));
  }

  ui::Text _titleText = child("titleText");
  ui::Text _periodText = child("periodText");
  SlotPool<SlotShopSkinPackage> _pool{child("grid"), "shop/SlotShopSkinPackage"};
  std::vector<SlotShopSkinPackage*> _shown;
  RemainTimer _periodTimer;
  RefList<ShopSkinModel> _offers;
  Ref<ShopSkinModel> _first;
};

using EmptyCallback = Callback<bool>;
using ShopType = ShopInAppModel::ShopInAppType;

// On this build the page hides the Special, Limit and Cash tabs and opens on Package, and the
// package panel hides its growth toggle.
bool isChinaBuild() { return Setting::buildType == SettingInfo::BuildType::china; }

/// Slots of one kind taken from their pool, in the order shown.
template <class Slot>
class ShownSlots {
 public:
  /// `layout` by default the parent's `slot` template.
  explicit ShownSlots(ui::Node parent, std::string layout = {}) : _pool(std::move(parent), std::move(layout)) {}

  // Takes a slot, fills it from the parameters and remembers it. The order of the calls is the
  // order kept in _shown.
  void show(const Param& param) {
    Slot& slot = _pool.getObj();
    slot.OnActivate(param);
    _shown.push_back(&slot);
  }
  void clear() {
    for (auto* slot : _shown) {
      // Clear comes before the return, so that a slot with a count-down has stopped it by the time
      // it lies in the pool.
      slot->Clear();
      _pool.returnObj(*slot);
    }
    _shown.clear();
  }
  bool empty() const { return _shown.empty(); }
  // The number of slots, not of entries: a group slot with three packages counts as one.
  int count() const { return countOf(_shown); }

 private:
  SlotPool<Slot> _pool;
  std::vector<Slot*> _shown;
};

/// The costumes: groups of limited offers and the catalogue's costume packages, the knights' costumes by element and
/// role, and the captain's.
class PanelNewShopInAppSkin final : public ui::View, public IFilter {
 public:
  using Tab = ShopSkinModel::ShopSkinTabType;
  using View::View;

  void onCreate(EmptyCallback emptyBuildCb) {
    // Stored before the toggles are wired, because a toggle that comes on runs Build, and Build
    // ends by calling it.
    _emptyBuildCb = std::move(emptyBuildCb);
    for (const auto& [toggle, tab] : {std::pair(_limitToggle, Tab::Limited),
                                      {_heroSkinToggle, Tab::HeroSkin},
                                      {_captainSkinToggle, Tab::Costume}}) {
      toggle.onChange(this, [this, tab](bool isOn) { OnChangeToggle(tab, isOn); });
    }
  }

  void onActivate() {
    // The filter is reset before the filter widget is given this panel, which it can then ask for
    // that same filter through filterManager.
    _filterManager.Init();
    _uiFilter->initData(*this);
  }

  void OnChangeToggle(Tab tab, bool isOn) {
    // A change of tab can report the old toggle going off as well as the new one coming on. Only
    // the latter builds, or the panel would be drawn for the tab being left.
    if (!isOn) return;
    _tabType = tab;
    Build(false);
  }

  void Build(bool /*isRefresh*/) {
    // The lists of all three tabs are emptied, not just the one about to be filled. The empty test
    // at the end counts on this: a list left from another tab would hide the empty notice.
    ClearList();
    // The filter applies to the knights' costumes alone; offersOf makes the same distinction.
    _uiFilter->setActive(_tabType == Tab::HeroSkin);
    switch (_tabType) {
      case Tab::Limited:
        BuildLimited();
        break;
      case Tab::HeroSkin:
        for (const auto& offer : offersOf(Tab::HeroSkin)) _heroSkinList.show(SlotShopSkin::MakeParam(offer));
        break;
      default:
        for (const auto& offer : offersOf(Tab::Costume)) _captainSkinList.show(SlotShopSkin::MakeParam(offer));
        break;
    }
    _emptyBuildCb(_limitList.empty() && _inappList.empty() && _heroSkinList.empty() && _captainSkinList.empty());
  }

  void ClearList() {
    _limitList.clear();
    _inappList.clear();
    _heroSkinList.clear();
    _captainSkinList.clear();
  }

  FilterManager& filterManager() override { return _filterManager; }
  // A changed filter is not applied to the slots already shown; the current tab is built anew and
  // offersOf sorts it out.
  void CompleteFilter() override { Build(false); }

 private:
  RefList<ShopSkinModel> offersOf(Tab tab) const {
    auto offers = ShopDataSet::GetShopSkinModelListByTab(tab);
    // Filtering and sorting come first and the offers that are not available are dropped
    // afterwards, so the sorted order is kept.
    if (tab == Tab::HeroSkin) offers = HeroListManager::shopSkinModelFilterSorting(offers, _filterManager);
    return filtered(offers, [](const auto& offer) { return offer->isAvailable(); });
  }

  /// The limited offers in groups by `group_id`, then every costume package of the catalogue, one group each.
  void BuildLimited() {
    // The map sorts the groups by ascending group_id, whatever order the offers come in. Within a
    // group the offers keep the order of the data set.
    std::map<int, RefList<ShopSkinModel>> groups;
    for (const auto& offer : offersOf(Tab::Limited)) groups[offer->group_id].push_back(offer);
    for (const auto& [groupId, offers] : groups) _limitList.show(SlotSkinGroup::MakeParam(offers));
    for (const auto& entry : InAppDataSet::GetAllInAppModelList()) {
      // A costume package must pass both tests, being available and being meant for view; other
      // product types are left out of this tab.
      if (entry->productType() != InAppProductType::Skin || !entry->isAvailable() || !entry->isView()) continue;
      // Each package gets a list of one, so the group slot titles it by its product and not by a
      // group.
      _inappList.show(SlotNewPackageGroup::MakeParam(makeRef<RefList<ShopInAppModel>>(RefList<ShopInAppModel>{entry})));
    }
  }

  ui::Toggle _limitToggle = child("limitToggle");
  ui::Toggle _heroSkinToggle = child("heroSkinToggle");
  ui::Toggle _captainSkinToggle = child("captainSkinToggle");
  ui::Nested<UIObjFilter> _uiFilter = child("filter");
  ShownSlots<SlotSkinGroup> _limitList{child("limitTr")};
  // Stands under the same node as _limitList but needs a layout of its own, because the template
  // there is made for SlotSkinGroup.
  ShownSlots<SlotNewPackageGroup> _inappList{child("limitTr"), "shop/SlotNewPackageGroup"};
  ShownSlots<SlotShopSkin> _heroSkinList{child("heroSkinTr")};
  ShownSlots<SlotShopSkin> _captainSkinList{child("captainSkinTr")};
  FilterManager _filterManager;
  Tab _tabType = Tab::Limited;
  EmptyCallback _emptyBuildCb;
};

/// The specials: banner entries in groups by `group_id`, each group holding the newest step it has unlocked, and
/// the other entries as items.
class PanelNewShopInAppSpecial final : public ui::View {
 public:
  using View::View;

  // Sorts the special entries into groups and items first and makes the slots afterwards, since a
  // later step may still replace the contents of a group already begun.
  void Build(bool /*isRefresh*/) {
    ClearList();
    // This vector keeps the order in which groups first appear, while byGroup finds a group again
    // by its id. Both hold the same shared list, so an entry added through one is seen through the
    // other.
    std::vector<Ref<RefList<ShopInAppModel>>> groups;
    std::map<int, Ref<RefList<ShopInAppModel>>> byGroup;
    std::vector<int> items;
    for (const auto& entry : InAppDataSet::GetInAppModelList(ShopType::Special)) {
      if (!entry->isAvailable() || !entry->isView()) continue;
      if (entry->is_banner < 1) {
        items.push_back(entry->id);
      } else if (entry->getGroupIdx() < 1) {
        // A banner entry without a group index becomes a group of one and is not entered in
        // byGroup, so nothing joins it later.
        groups.push_back(makeRef<RefList<ShopInAppModel>>(RefList<ShopInAppModel>{entry}));
      } else {
        auto& group = byGroup[entry->group_id];
        // The reference points into the map, so the new list is stored under its group_id and
        // added to the display order in one step, at the first entry seen.
        if (!group) groups.push_back(group = makeRef<RefList<ShopInAppModel>>());
        if (entry->step_up_id > 0) {
          const auto before = InAppDataSet::GetInappUser(entry->step_up_id);
          // The step opens once the player's purchases of the entry named by step_up_id reach this
          // entry's own buy_count. With a buy_count of 1, no record or 0 purchases skips the step
          // and 1 opens it. A step with a buy_count below 1 never opens.
          if (!before || entry->buy_count < 1 || before->buy_count < entry->buy_count) continue;
          // An open step replaces what the group held. If A comes first and B follows it, the
          // group is [A] until A is bought and [B] afterwards. This needs the data set to list
          // earlier steps before later ones.
          group->clear();
        }
        group->push_back(entry);
      }
    }
    for (const auto& group : groups) _packageList.show(SlotNewPackageGroup::MakeParam(group));
    for (const int id : items) _itemList.show(SlotShopInApp::MakeParam(id));
  }

  void ClearList() {
    _itemList.clear();
    _packageList.clear();
  }

  // Tells about the last Build, so the page must ask after building and not before.
  bool isEmpty() const { return _itemList.empty() && _packageList.empty(); }

 private:
  ShownSlots<SlotShopInApp> _itemList{child("itemTr"), "shop/SlotShopInApp"};
  ShownSlots<SlotNewPackageGroup> _packageList{child("packageTr")};
};

/// The packages, in a routine and a growth list that the page leaves empty.
class PanelNewShopInAppPackage final : public ui::View {
 public:
  using View::View;

  void onCreate(EmptyCallback emptyBuildCb) {
    _emptyBuildCb = std::move(emptyBuildCb);
    // The china build sells no growth packages.
    if (isChinaBuild()) _growthToggle.setActive(false);
  }

  void Build(bool /*isRefresh*/) {
    ClearList();
    // Tells the page to put up its empty notice, which BuildInAppShop has hidden just before
    // calling this.
    _emptyBuildCb(true);
  }

  void ClearList() {
    _routineList.clear();
    _growthList.clear();
  }

 private:
  ui::Toggle _routineToggle = child("routineToggle");
  ui::Toggle _growthToggle = child("growthToggle");
  ShownSlots<SlotNewInAppItemGroup> _routineList{child("routineTr")};
  ShownSlots<SlotNewPackageGroup> _growthList{child("growthTr")};
  EmptyCallback _emptyBuildCb;
};

/// Diamonds, rewards and the mileage offers, in lists that the page leaves empty.
class PanelNewShopInAppCash final : public ui::View {
 public:
  using View::View;

  // This panel has no callback for being empty, so the page's notice stays hidden on its tab.
  void Build(bool /*isRefresh*/) { ClearList(); }

  void ClearList() {
    _diaList.clear();
    _rewardList.clear();
    _mileageList.clear();
    _mileageCustomList.clear();
  }

 private:
  ui::Toggle _diaToggle = child("diaToggle");
  ui::Toggle _rewardToggle = child("rewardToggle");
  ui::Toggle _mileageToggle = child("mileageToggle");
  ShownSlots<SlotShopInApp> _diaList{child("diaTr"), "shop/SlotShopInApp"};
  ShownSlots<SlotShopInApp> _rewardList{child("rewardTr"), "shop/SlotShopInApp"};
  ShownSlots<SlotShopToken> _mileageList{child("mileageTr"), "shop/SlotShopToken"};
  ShownSlots<SlotShopToken> _mileageCustomList{child("mileageCustomTr"), "shop/SlotShopToken"};
};

/// The pick-up, contents and event offers, in lists that the page leaves empty.
class PanelNewShopInAppLimit final : public ui::View {
 public:
  using View::View;

  void onCreate(EmptyCallback emptyBuildCb) { _emptyBuildCb = std::move(emptyBuildCb); }

  void Build(bool /*isRefresh*/) {
    ClearList();
    // The page hides its notice before it builds a panel, so it must be told each time.
    _emptyBuildCb(true);
  }

  void ClearList() {
    _pickUpList.clear();
    _contentsList.clear();
    _eventList.clear();
  }

 private:
  ui::Toggle _pickUpToggle = child("pickUpToggle");
  ui::Toggle _contentsToggle = child("contentsToggle");
  ui::Toggle _eventToggle = child("eventToggle");
  ShownSlots<SlotNewPackageGroup> _pickUpList{child("pickUpTr")};
  ShownSlots<SlotNewPackageGroup> _contentsList{child("contentsTr")};
  ShownSlots<SlotNewPackageGroup> _eventList{child("eventTr")};
  EmptyCallback _emptyBuildCb;
};

/// The older page: five tabs, each over a panel of its own. The page builds the panel of the tab that comes on.
class PageNewShopInApp final : public UIBase, public PageNewShopInAppScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // Four tabs map to a ShopType and share one handler. The costume tab has no such type, so it
    // is wired on its own below.
    for (const auto& [toggle, type] : {std::pair(_specialToggle, ShopType::Special),
                                       {_packageToggle, ShopType::Package},
                                       {_cashToggle, ShopType::Cash},
                                       {_limitToggle, ShopType::Limit}}) {
      toggle.onChange(this, [this, type](bool isOn) { OnChangeToggle(type, isOn); });
    }
    _skinToggle.onChange(this, &PageNewShopInApp::OnChangeSkinToggle);
    _backBtn.onClick(this, &PageNewShopInApp::onBack);
    _cashEnum->OnCreate(Target::Cash);
    _skinEnum->OnCreate(Target::SkinTicket);
    _storeRetryBtn.onClick(this, &PageNewShopInApp::ConnectStore);
    // Three panels report through this callback while they build. The specials are asked by
    // isEmpty instead, since they may be built later, when the store answers.
    const EmptyCallback emptyCb{this, &PageNewShopInApp::BuildEmpty};
    panelSkin->onCreate(emptyCb);
    panelPackage->onCreate(emptyCb);
    panelLimit->onCreate(emptyCb);
    // Leaves just the package and costume tabs to choose from, and takes away the currency
    // display.
    if (isChinaBuild()) {
      for (const auto& hidden : {_specialToggle, _limitToggle, _cashToggle}) hidden.setActive(false);
      _objEnum.setActive(false);
    }
  }

  void onActivate(const Param& param) override {
    // Readies the costume panel's filter before a tab can come on and build from it.
    panelSkin->onActivate();
    _shopType = param.get("shop_inapp_type", ShopType::Limit);
    // Overrides even a tab that was asked for, because the limited, special and cash tabs are
    // hidden on this build.
    if (isChinaBuild()) _shopType = ShopType::Package;
    listen(MM::Key::ShopInAppRefresh, &PageNewShopInApp::AfterRefresh);
    listen(MM::Key::ShopTokenRefresh, &PageNewShopInApp::AfterRefresh);
    listen(MM::Key::DailyTimerTick, &PageNewShopInApp::OnTickDailyTimer);
    // The moment the day ends runs the same handler as a tick, so the text is drawn again from the
    // end time that DailyTimer gives then.
    listen(MM::Key::DailyTimerComplete, &PageNewShopInApp::OnTickDailyTimer);
    listen(MM::Key::ChangeCash, &PageNewShopInApp::BuildCashEnum);
    BuildEnum();
    // Writes the time left at once, so that the page does not open with an empty text until the
    // next tick.
    OnTickDailyTimer();
    // The tab asked for comes on, and builds its panel by the change; one already on is built as it stands.
    const auto& toggle = toggleOf(_shopType);
    toggle.isOn() ? OnChangeToggle(_shopType, true) : toggle.set(true);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    ++_storeAsked;  // an answer that comes after this is for a page no longer shown
  }

 private:
  const ui::Toggle& toggleOf(ShopType type) const {
    switch (type) {
      case ShopType::Special:
        return _specialToggle;
      case ShopType::Package:
        return _packageToggle;
      case ShopType::Cash:
        return _cashToggle;
      default:
        return _limitToggle;
    }
  }

  void showPanel(const ui::View& shown) {
    // Compares by address and sets the state of each panel, so exactly the one passed in stays
    // active whichever was shown before.
    for (const ui::View* panel : std::initializer_list<const ui::View*>{
             panelSkin.get(), panelSpecial.get(), panelPackage.get(), panelCash.get(), panelLimit.get()}) {
      panel->setActive(panel == &shown);
    }
  }

  void BuildEnum() {
    BuildCashEnum();
    _skinEnum->BuildValue(PlayerDataSet::playerResource()->GetResource(Target::SkinTicket));
    // The red dots are read anew at a tab change and at a refresh, so a free gift just claimed
    // loses its dot without the page being opened again.
    _specialToggle.setRedDot(InAppDataSet::isSpecialFreeAvailable());
    _packageToggle.setRedDot(InAppDataSet::isPackageFreeAvailable());
  }

  void BuildCashEnum() { _cashEnum->BuildValue(BBNumber(PlayerDataSet::playerCash()->totalCash())); }

  void BuildEmpty(bool isEmpty) { _objEmpty.setActive(isEmpty); }

  void OnChangeToggle(ShopType type, bool isOn) {
    if (!isOn) return;
    _shopType = type;
    // Has to be cleared before BuildInAppShop, which looks at this flag before the shop type and
    // would otherwise show the costumes again.
    _isSkinTab = false;
    BuildEmpty(false);
    BuildEnum();
    BuildInAppShop(false);
  }

  void OnChangeSkinToggle(bool isOn) {
    if (!isOn) return;
    // _shopType keeps its last value meanwhile; the flag simply goes before it until one of the
    // other four tabs comes on.
    _isSkinTab = true;
    BuildEmpty(false);
    BuildInAppShop(false);
  }

  // Runs after purchases in the shop and among the tokens. The tab stays as it is, and true marks
  // this as a refresh, which matters to the special tab.
  void AfterRefresh() {
    BuildEmpty(false);
    BuildEnum();
    BuildInAppShop(true);
  }

  /// The panel of the tab that is on, built anew.
  void BuildInAppShop(bool isRefresh) {
    BuildEmpty(false);
    // The notice about the store belongs to the special tab, so it is taken down before whichever
    // tab is on gets built; ConnectStore puts it up again if need be.
    _storeFailedObj.setActive(false);
    if (_isSkinTab) {
      showPanel(*panelSkin);
      return panelSkin->Build(isRefresh);
    }
    switch (_shopType) {
      case ShopType::Special:
        showPanel(*panelSpecial);
        // Coming to the tab may start a connection to the store, but a refresh does not. It
        // redraws the specials if the store is already open and otherwise leaves the panel as it
        // is.
        if (!isRefresh) return ConnectStore();
        if (_isStoreOpen) BuildSpecial();
        return;
      case ShopType::Package:
        showPanel(*panelPackage);
        return panelPackage->Build(isRefresh);
      case ShopType::Cash:
        showPanel(*panelCash);
        return panelCash->Build(isRefresh);
      default:
        showPanel(*panelLimit);
        return panelLimit->Build(isRefresh);
    }
  }

  /// The onestore build quotes prices only once its store is connected, so the specials wait for that; other stores
  /// need no connection. After a failure the page says so and offers to try again.
  void ConnectStore() {
    _storeFailedObj.setActive(false);
    if (!Setting::IsOnestore()) {
      // Set here too, because a refresh tests this flag and would never redraw the specials on the
      // other stores without it.
      _isStoreOpen = true;
      return BuildSpecial();
    }
    // A connection made once is remembered, so returning to the tab builds at once without asking
    // again.
    if (_isStoreOpen) return BuildSpecial();
    // Old slots are removed while the page waits, and the empty notice stays down, since it is not
    // yet known whether there is anything to show.
    panelSpecial->ClearList();
    BuildEmpty(false);
    // Every request takes the next number. If the player tries again while request 1 is open, the
    // counter is 2 and only the answer to request 2 counts. Closing the page raises the counter as
    // well, which turns away an answer still to come.
    StoreManager::Connect({this, [this, asked = ++_storeAsked](bool isOpen) {
                             if (asked != _storeAsked) return;
                             // Set before BuildSpecial, so that a later refresh finds the store
                             // open. After a failure it stays false and the retry button comes
                             // back through ConnectStore.
                             _isStoreOpen = isOpen;
                             _storeFailedObj.setActive(!isOpen);
                             if (isOpen) BuildSpecial();
                           }});
  }

  void BuildSpecial() {
    panelSpecial->Build(false);
    // The panel keeps its slots until the next ClearList, so it can be asked here, right after it
    // was built.
    BuildEmpty(panelSpecial->isEmpty());
  }

  void OnTickDailyTimer() {
    _dailyTimeText.set(Locale::getValue(
        "COMMON.LIMIT_TIME", TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, DailyTimer::EndTime())));
  }

  ui::Text _dailyTimeText = child("dailyTimeText");
  ui::Node _objEnum = child("objEnum");
  ui::Nested<UIObjEnum> _cashEnum = child("objCashEnum");
  ui::Nested<UIObjEnum> _skinEnum = child("objSkinEnum");
  ui::Node _objEmpty = child("objEmpty");
  ui::Toggle _skinToggle = child("tabs/Skin");
  ui::Toggle _specialToggle = child("tabs/Special");
  ui::Toggle _packageToggle = child("tabs/Package");
  ui::Toggle _cashToggle = child("tabs/Cash");
  ui::Toggle _limitToggle = child("tabs/Limit");
  ui::Button _backBtn = child("closeBtn");
  ui::Nested<PanelNewShopInAppSkin> panelSkin = child("panelSkin");
  ui::Nested<PanelNewShopInAppSpecial> panelSpecial = child("panelSpecial");
  ui::Nested<PanelNewShopInAppPackage> panelPackage = child("panelPackage");
  ui::Nested<PanelNewShopInAppCash> panelCash = child("panelCash");
  ui::Nested<PanelNewShopInAppLimit> panelLimit = child("panelLimit");
  ui::Node _storeFailedObj = child("storeFailedObj");
  ui::Button _storeRetryBtn = child("storeRetryBtn");
  ShopType _shopType = ShopType::Limit;
  // True while the costume tab is on; it then decides the panel, and _shopType merely remembers
  // the last of the other tabs.
  bool _isSkinTab = false;
  bool _isStoreOpen = false;
  // The number of the latest store request; an answer with a lower one is ignored.
  int _storeAsked = 0;
};

/// The older first-purchase popup: one button whose text says whether the player has paid yet.
class PopupFirstPurchaseOld final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _shopBtn.onClick([] {});
  }

  void onActivate(const Param&) override {
    _btnText.set(
        Locale::get(PlayerDataSet::player()->is_payed < 1 ? "STORE.SHORTCUT_TO_STORE" : "STORE.FIRST_PURCHASE_REWARD"));
  }

  /// Shows a reward earned, and closes when that is closed. Nothing in the game calls it.
  void afterEarnReward(const Ref<ResultItem>& reward) {
    _reward = reward;
    ResultItemUtil::ShowGetResultItemPopup(reward, {this, [this] { setActive(false); }});
  }

  /// For the end of the presentation. Nothing in the game calls it: nobody listens with it.
  void finishAnim() {
    if (_reward) ResultItemUtil::ShowGetResultItemPopup(_reward);
    stopListening();
    setActive(false);
  }

 private:
  ui::Text _btnText = child("shopBtn");
  ui::Button _shopBtn = child("shopBtn");
  Ref<ResultItem> _reward;
};

/// An in-app entry among token offers. It buys by the shop's own road: the checks, then the store's product check.
class SlotShopTokenDia final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(int shopInAppModelId) { return {{"shopInAppModelId", shopInAppModelId}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _buyBtn.onClick(this, &SlotShopTokenDia::OnClickBuyBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _shopInAppModel = InAppDataSet::GetInAppModel(param.get<int>("shopInAppModelId"));
    _product = _shopInAppModel ? _shopInAppModel->shopInAppProductModel() : nullptr;
    // Blanked before the early returns, so that a missing entry or a product type not handled
    // below shows no text of the last one.
    for (const auto& text : {_nameText, _costText, _countText}) text.set("");
    // Testing the product is enough, because it can be set only if the entry was found.
    if (!_product) return;
    const auto& entry = *_shopInAppModel;
    const int bought = InAppDataSet::GetBuyCount(entry.id);
    const auto storeRow = InAppDataSet::GetInAppProviderModel(entry.key);
    switch (_product->productType) {
      case InAppProductType::Cash:
        _nameText.setLiteral(storeRow ? storeRow->key : "");
        _costText.set(StoreManager::GetPriceText(storeRow));
        _slotReward->BuildInfo(Target::Cash, 0, BBNumber(_product->reward_value));
        // A cash product is counted as bought or not, whatever its buy_count: one purchase and
        // three both read (1/1). It returns here because its reward is already drawn above.
        return _countText.set(bought > 0 ? "(1/1)" : "(0/1)");
      case InAppProductType::Package:
      case InAppProductType::RemoveAd:
      case InAppProductType::Premium:
        // An entry without a provider row gets a blank name here, where the gifts below are named
        // by the entry's own key.
        _nameText.setLiteral(storeRow ? storeRow->key : "");
        _costText.set(StoreManager::GetPriceText(storeRow));
        break;
      case InAppProductType::Free:
      case InAppProductType::Ad:
        _nameText.setLiteral(entry.key);
        _costText.set(Locale::get(_product->productType == InAppProductType::Free ? "INAPP.FREE_COST_TEXT"
                                                                                  : "INAPP.AD_BTN_TEXT"));
        break;
      default:
        return;
    }
    // A package that is not its own reward shows the first of its contents.
    const auto items = _product->itemModelList();
    // With no reward of its own and two items inside, the slot shows the first item. If the list
    // is empty too, the product's own values are used, so front is never called on an empty list.
    if (_product->rewardType == Target::None && !items.empty()) {
      _slotReward->BuildInfo(items.front()->rewardType, items.front()->reward_id,
                             BBNumber(items.front()->reward_value));
    } else {
      _slotReward->BuildInfo(_product->rewardType, _product->reward_id, BBNumber(_product->reward_value));
    }
    // Counts upwards, unlike the package slots: with 1 bought of 3 it reads (1/3). An entry
    // without a limit shows nothing.
    _countText.set(entry.buy_count < 1 ? "" : fmt::format("({}/{})", bought, entry.buy_count));
  }

 private:
  void OnClickBuyBtn() {
    if (!_product) return;
    // Gifts and ad products have routes of their own, and whatever else the slot holds goes to
    // BuyPaid, which separates red diamonds from the store.
    switch (_product->productType) {
      case InAppProductType::Free:
        return InAppRoad::BuyFree(_shopInAppModel);
      case InAppProductType::Ad:
        return InAppRoad::BuyAd(_shopInAppModel);
      default:
        return InAppRoad::BuyPaid(_shopInAppModel);
    }
  }

  ui::Nested<SlotResultRewardBtn> _slotReward = child("slotReward");
  ui::Text _nameText = child("nameText");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _costText = child("buyBtn/costText");
  ui::Text _countText = child("buyCountText");
  Ref<ShopInAppModel> _shopInAppModel;
  Ref<ShopInAppProductModel> _product;
};

}  // namespace

// The slot class is private to this file, so callers get the base type. OnCreate has to run before
// OnActivate, since it wires the button while the other fills in the entry.
CustomSlotInterface& OlderShopPage::createTokenDiaSlot(const ui::Node& parent, int shopInAppModelId) {
  auto& slot = parent.spawn<SlotShopTokenDia>("shop/SlotShopToken");
  slot.OnCreate();
  slot.OnActivate(SlotShopTokenDia::MakeParam(shopInAppModelId));
  return slot;
}

// Takes no parameters because the popup ignores them: its text depends on the player alone. It is
// built under the given node and switched on last, once its text is set.
UIBase& OlderShopPage::createFirstPurchase(const ui::Node& parent) {
  auto& popup = parent.spawn<PopupFirstPurchaseOld>("shop/PopupFirstPurchaseOld");
  popup.onCreate();
  popup.onActivate({});
  popup.setActive(true);
  return popup;
}

// Goes through the page's steps by hand, in the order they need: onCreate gives the panels their
// callbacks, and onActivate then brings on the tab named by shop_inapp_type, which builds its
// panel.
UIBase& OlderShopPage::create(const ui::Node& parent, const Param& param) {
  auto& page = parent.spawn<PageNewShopInApp>("shop/PageNewShopInApp");
  page.onCreate();
  page.onActivate(param);
  page.setActive(true);
  return page;
}

// Defined here so that the header can name the pool without knowing the slot class, which is
// private to this file.
struct OlderShopPage::PackageGroupSlots::Pool : ShownSlots<SlotNewPackageGroup> {
  using ShownSlots::ShownSlots;
};

OlderShopPage::PackageGroupSlots::PackageGroupSlots(ui::Node box) : _pool(std::make_unique<Pool>(std::move(box))) {}

// Written here and not in the header because unique_ptr needs the complete Pool type to destroy
// it, and the type is complete only from this point.
OlderShopPage::PackageGroupSlots::~PackageGroupSlots() = default;

// The list is shared with the slot and not copied, so it should be filled before this call: the
// slots for its entries are made during it.
void OlderShopPage::PackageGroupSlots::show(Ref<RefList<ShopInAppModel>> entries) {
  _pool->show(SlotNewPackageGroup::MakeParam(std::move(entries)));
}

// Gives the group slots back to the pool after stopping their count-downs; the pool remains and
// show can be called again.
void OlderShopPage::PackageGroupSlots::clear() { _pool->clear(); }

int OlderShopPage::PackageGroupSlots::count() const { return _pool->count(); }
