// The popups that offer one catalogue entry unasked: the walk after start-of-play and guide claims, the ad remover
// after fifty ads, and the reminders of a personal sale window.

#include "base/Containers.h"
#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/HeroManager.h"
#include "game/data/event/BannerName.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Shop.h"
#include "game/services/StoreManager.h"
#include "game/services/WebBannerManager.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/Lock.h"
#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "view/widgets/UIFullIllustManager.h"

namespace {

using EntryCallback = PopupNewInAppInducePurchaseScreen::EntryCallback;
// The buy_type that prices an entry in red diamonds; an entry with another value shows the store's
// price text.
constexpr int ForRedDiamonds = 1;

// Maps a product's induce_type to the guide who speaks. Null for a value outside 1 to 3 means that
// the offer has no guide, and buildBubble then leaves both figure and bubble hidden.
const char* bubbleSkeleton(int induceType) {
  switch (induceType) {
    case 1:
      return "cutscene/skeleton/soldier_cutscene_SkeletonData.asset";
    case 2:
      return "unit_skeleton/hero/inventor_SkeletonData.asset";
    case 3:
      return "cutscene/skeleton/baby_furry_cutscene_SkeletonData.asset";
    default:
      return nullptr;
  }
}

// Both popups hand this to ViewPopup as they close, so the InAppFlow lock is ended by that
// callback and not by onDeactivate itself.
void releaseWalk() { Lock::end(Lock::Key::InAppFlow); }

// The first costume among the product's items settles the result, even if later items are costumes
// too. Null when the product holds none, so callers test it before use.
Ref<HeroSkinModel> heroSkinOf(const ShopInAppProductModel& product) {
  for (const auto& item : product.itemModelList()) {
    if (item->rewardType == ResultItem::Target::HeroSkin) return HeroDataSet::GetHeroSkin(item->reward_id);
  }
  return nullptr;
}

/// One offer: its banner, price, purchases left and time left, a guide's bubble, and buy and shop buttons. The
/// popup stays open after a purchase that leaves some, and closes on one that sells it out.
class PopupNewInAppInducePurchase final : public UIBase, public PopupNewInAppInducePurchaseScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The two layouts exist side by side, with their widgets in pairs that end in 1 and 2.
    // Handlers, texts and icons go to both of a pair, so that code need not ask which layout is
    // visible.
    for (const auto& button : {_buyBtn1, _buyBtn2}) button.onClick(this, &PopupNewInAppInducePurchase::OnClickBuyBtn);
    for (const auto& button : {_shopBtn1, _shopBtn2})
      button.onClick(this, &PopupNewInAppInducePurchase::OnClickShopBtn);
    _illustBtn1.onClick(this, &PopupNewInAppInducePurchase::OnClickIllustBtn);
    _illustBtn1.setActive(false);
    for (const auto& icon : {_imgRedDia1, _imgRedDia2})
      icon.set(ResultItemUtil::getResultItemSprite(ResultItem::Target::RCash));
    // The handler reads the end time back from the timer, so the timer must hold a time before the
    // first tick.
    _periodTimer.setTickCallback({this, &PopupNewInAppInducePurchase::OnTickPeriodTimer});
  }

  void onActivate(const Param& param) override {
    // Comes before the early return below, so that the count-down of an entry shown earlier cannot
    // go on ticking over this one.
    _periodTimer.tickOff();
    _shopInAppModel = InAppDataSet::GetInAppModel(param.get<int>("shopInAppModelId"));
    _shopInAppProductModel = _shopInAppModel ? _shopInAppModel->shopInAppProductModel() : nullptr;
    _buyCb = param.get("buyCb", EntryCallback{});
    _shopCb = param.get("shopCb", EntryCallback{});
    _isSpecialInduce = param.get("isSpecialInduce", false);
    // Must come before buildBanner, which remembers this number with its request. A picture asked
    // for by an earlier activation then no longer matches and is dropped.
    ++_generation;
    // The builders below dereference both the entry and its product, so without either of them
    // nothing is drawn.
    if (!_shopInAppModel || !_shopInAppProductModel) return;
    buildInApp();
    buildBanner();
    BuildPeriodTime();
    buildBubble();
    listen(MM::Key::ShopInAppRefresh, &PopupNewInAppInducePurchase::AfterRefresh);
  }

  /// Seen, whatever became of it; the walk that waits goes on once the server knows, or failed to hear it.
  void onDeactivate() override {
    UIBase::onDeactivate();
    _periodTimer.tickOff();
    if (_shopInAppModel) InAppLogic::ViewPopup(_shopInAppModel->id, releaseWalk);
    if (_isSpecialInduce) InAppLogic::changeIsAbleInduce(true);
  }

 private:
  // Type 0 is the first layout with a downloaded banner, and type 1 the second layout with one.
  // Other types use the second layout too, but put the banner together from an icon, a title and a
  // description.
  bool isSecondLayout() const { return _shopInAppModel->banner_type != 0; }

  void buildInApp() {
    const auto& entry = *_shopInAppModel;
    const int bought = InAppDataSet::GetBuyCount(entry.id);
    _uiTypeSetting.active(isSecondLayout());
    const bool isRed = entry.buy_type == ForRedDiamonds;
    // A red-diamond price is the entry's own number. Otherwise the text comes from StoreManager,
    // asked with the provider row that belongs to the entry's key.
    const std::string price = isRed ? "  " + std::to_string(entry.price)
                                    : StoreManager::GetPriceText(InAppDataSet::GetInAppProviderModel(entry.key));
    for (const auto& icon : {_imgRedDia1, _imgRedDia2}) icon.setActive(isRed);
    for (const auto& text : {_costText1, _costText2}) text.set(price);
    for (const auto& info : {_infoObj1, _infoObj2}) info.setActive(entry.buy_count >= 2);
    // The purchases left come first, then the limit: with buy_count 5 and 2 bought the text is
    // given 3 and 5. An entry sold once has its info node hidden and its text blanked.
    const auto count = Locale::getValue("INAPP.PACKAGE_PURCHASE_COUNT", entry.buy_count - bought, entry.buy_count);
    for (const auto& text : {_countText1, _countText2}) text.set(entry.buy_count >= 2 ? count : "");
  }

  void buildBanner() {
    const auto& entry = *_shopInAppModel;
    // Both banner forms of the second layout are hidden first, because the popup may last have
    // shown an entry with another banner_type.
    _banner1Obj2.setActive(false);
    _banner2Obj2.setActive(false);
    if (entry.banner_type == 0) return loadBanner(_bannerImage1, _mainImgLoadingObj1);
    if (entry.banner_type == 1) {
      _banner1Obj2.setActive(true);
      return loadBanner(_bannerImage2, _mainImgLoadingObj2);
    }
    _banner2Obj2.setActive(true);
    _iconImage2.set(ResourceManager::getSpriteFromAtlas(AtlasName::INAPP, _shopInAppProductModel->new_banner_key));
    const auto title = Locale::get(fmt::format("INAPP.PACKAGE_TITLE_{}", entry.id));
    for (const auto& text : {_title1Text2, _title2Text2, _title3Text2}) text.set(title);
    _descText2.set(Locale::get(fmt::format("INAPP.PACKAGE_DESC_{}", entry.id)));
    // The index of the background: type 2 gives 0, type 4 gives 2, and what is left, such as type
    // 3, gives 1.
    _backgroundImageSetting2.active(entry.banner_type == 2 ? 0 : entry.banner_type == 4 ? 2 : 1);
  }

  /// A banner that comes after the popup moved on to another offer is dropped.
  void loadBanner(const ui::Image& image, const ui::Node& loading) {
    image.setActive(false);
    loading.setActive(true);
    // The generation is copied as the request is made. If the popup is activated again while a
    // picture asked for at generation 1 is on its way, the counter is 2 when it arrives and the
    // picture is ignored, loading sign included, since that now belongs to the new request.
    const auto show = [this, image, loading, wanted = _generation](engine::Sprite sprite) {
      if (wanted != _generation) return;
      image.set(std::move(sprite));
      image.setActive(true);
      loading.setActive(false);
    };
    WebBannerManager::ImageLoad(BannerName::url(_shopInAppProductModel->new_banner_link_global()), {this, show});
  }

  // Picks the end that the count-down runs to. An entry that is not limited hides the period and
  // stops the timer.
  void BuildPeriodTime() {
    const auto& entry = *_shopInAppModel;
    const bool isLimited = entry.isLimited();
    for (const auto& period : {_periodObj1, _periodObj2}) period.setActive(isLimited);
    if (!isLimited) return _periodTimer.tickOff();
    const auto user = InAppDataSet::GetInappUser(entry.id);
    int64_t end = 0;
    // The player's personal window outranks the entry's sale dates once both of its ends are set:
    // with a personal end of 500 and an entry end of 900 the count-down runs to 500.
    if (user && user->start_at > 0 && user->end_at > 0) {
      end = user->end_at;
    } else if (entry.start_at >= 1 && entry.end_at > 0) {
      end = entry.end_at;
    } else {
      return;
    }
    // A window that has ended gets a fixed text, and the timer is left off so that no tick writes
    // over it.
    if (!TimeControl::nowIsBefore(end)) {
      for (const auto& text : {_periodText1, _periodText2}) text.set(Locale::get("INAPP.LIMITED_PERIOD_END"));
      return;
    }
    _periodTimer.setTime(end);
    // Draws the first value at once, without waiting for the timer's first tick.
    OnTickPeriodTimer();
  }

  void OnTickPeriodTimer() {
    const auto left = TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _periodTimer.end_time());
    for (const auto& text : {_periodText1, _periodText2}) text.set(left);
  }

  void buildBubble() {
    // Figure and bubble stay hidden until the skeleton's callback shows them together, so that the
    // text never stands beside a missing guide.
    _bubbleObj.setActive(false);
    _bubbleFigure.setActive(false);
    const char* skeleton = bubbleSkeleton(_shopInAppProductModel->induce_type);
    if (!skeleton) return;
    _bubbleText.set(Locale::get(fmt::format("INAPP.INDUCE_BUBBLE_{}", _shopInAppProductModel->id)));
    HeroManager::setInAppInduceSkeletonGraphic(
        _bubbleFigure, skeleton, {.animList = {HeroManager::IDLE_GENERAL_ANIM}, .cb = {this, [this] {
                                                                                         _bubbleFigure.setActive(true);
                                                                                         _bubbleObj.setActive(true);
                                                                                       }}});
  }

  // Runs on the shop's refresh message. The sold-out test comes first because a popup about to
  // close needs no redraw. Otherwise price and count are drawn anew, while banner, count-down and
  // bubble stay as they are.
  void AfterRefresh() {
    if (_shopInAppModel->isSoldOut()) return onBack();
    buildInApp();
  }

  void OnClickBuyBtn() {
    // The local copy keeps the callback alive while it runs, even if it leads to a new activation
    // that assigns another one to _buyCb.
    const auto buy = _buyCb;
    buy(_shopInAppModel);
  }

  void OnClickShopBtn() {
    // Callback and entry are both copied before the call, for it may lead elsewhere and change
    // this popup's fields. The popup goes back only after the shop callback has returned.
    const auto shop = _shopCb;
    const auto entry = _shopInAppModel;
    shop(entry);
    onBack();
  }

  void OnClickIllustBtn() {
    if (const auto skin = heroSkinOf(*_shopInAppProductModel)) {
      UIManager::show(UI::Type::PopupShopSkinIllustDetail, {{"heroSkinModel", skin}});
    }
  }

  UITypeSetting _uiTypeSetting = child("layouts");
  ui::Node _bubbleObj = child("bubbleObj");
  ui::FigureView _bubbleFigure = child("bubbleFigure");
  ui::Text _bubbleText = child("bubbleText");
  ui::Image _bannerImage1 = child("bannerImage1");
  ui::Node _mainImgLoadingObj1 = child("mainImgLoadingObj1");
  ui::Node _infoObj1 = child("infoObj1");
  ui::Text _costText1 = child("buyBtn1/costText");
  ui::Text _countText1 = child("countText1");
  ui::Button _illustBtn1 = child("illustBtn1");
  UIButtonUtil _buyBtn1 = child("buyBtn1");
  UIButtonUtil _shopBtn1 = child("shopBtn1");
  ui::Node _periodObj1 = child("periodObj1");
  ui::Text _periodText1 = child("periodText1");
  ui::Node _banner1Obj2 = child("banner1Obj2");
  ui::Node _banner2Obj2 = child("banner2Obj2");
  ui::Image _bannerImage2 = child("bannerImage2");
  ui::Node _mainImgLoadingObj2 = child("mainImgLoadingObj2");
  UITypeSetting _backgroundImageSetting2 = child("backgroundImageSetting2");
  ui::Image _iconImage2 = child("iconImage2");
  ui::Text _title1Text2 = child("title1Text2");
  ui::Text _title2Text2 = child("title2Text2");
  ui::Text _title3Text2 = child("title3Text2");
  ui::Text _descText2 = child("descText2");
  ui::Node _infoObj2 = child("infoObj2");
  ui::Text _costText2 = child("buyBtn2/costText");
  ui::Text _countText2 = child("countText2");
  ui::Node _periodObj2 = child("periodObj2");
  ui::Text _periodText2 = child("periodText2");
  UIButtonUtil _buyBtn2 = child("buyBtn2");
  UIButtonUtil _shopBtn2 = child("shopBtn2");
  ui::Image _imgRedDia1 = child("imgRedDia1");
  ui::Image _imgRedDia2 = child("imgRedDia2");
  RemainTimer _periodTimer;
  Ref<ShopInAppModel> _shopInAppModel;
  Ref<ShopInAppProductModel> _shopInAppProductModel;
  EntryCallback _buyCb, _shopCb;
  bool _isSpecialInduce = false;
  // Grows by one with each activation; loadBanner compares it to tell a current picture from a
  // late one.
  int _generation = 0;
};

/// A costume on offer: its knight in it, whole and moving, and the way to the shop.
class PopupNewInAppInducePurchaseSkin final : public UIBase, public PopupNewInAppInducePurchaseScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _shopBtn.onClick(this, &PopupNewInAppInducePurchaseSkin::OnClickShopBtn);
  }

  // A missing entry gives a null product, and a null product a null costume. Build copes with each
  // of these, so there is no early return here as there is in the other popup.
  void onActivate(const Param& param) override {
    _shopInAppModel = InAppDataSet::GetInAppModel(param.get<int>("shopInAppModelId"));
    _shopInAppProductModel = _shopInAppModel ? _shopInAppModel->shopInAppProductModel() : nullptr;
    _shopCb = param.get("shopCb", EntryCallback{});
    _isSpecialInduce = param.get("isSpecialInduce", false);
    _heroSkinModel = _shopInAppProductModel ? heroSkinOf(*_shopInAppProductModel) : nullptr;
    Build();
  }

  /// A special offer lets the next one come once it closes, as the other offer popup does.
  void onDeactivate() override {
    UIBase::onDeactivate();
    // The popup may close before the picture has reported back. The member outlives the closing,
    // so the hold must be given up here as well as in the callback.
    _illustVeil.reset();
    if (_shopInAppModel) InAppLogic::ViewPopup(_shopInAppModel->id, releaseWalk);
    if (_isSpecialInduce) InAppLogic::changeIsAbleInduce(true);
  }

 private:
  void Build() {
    _nameText.set(_shopInAppProductModel ? Locale::get(fmt::format("SHOP_IN_APP_{}", _shopInAppProductModel->id)) : "");
    _mainSD.setActive(false);
    // Without a costume the illustrations are switched off, so that none is left from an entry
    // shown before.
    if (!_heroSkinModel) return _illustManager.SetAllIllustActive(false);
    // Until the picture shows whole, or fails.
    _illustVeil = LoadingManager::holdTransparent();
    // The hold is taken before this call, so that a callback that comes at once already finds it
    // to release. In the opposite order the hold could be taken after its release and stay.
    _illustManager.ShowFullIllust(_heroSkinModel->hero_id, _heroSkinModel->skin_id,
                                  {this, [this] { _illustVeil.reset(); }});
    // The moving figure is loaded apart from the illustration and appears by its own callback, so
    // either may come first.
    HeroManager::setHeroSkinModelSkeletonGraphic(
        _mainSD, _heroSkinModel->hero_id, _heroSkinModel->skin_id,
        {.animList = {HeroManager::IDLE_ARMED_ANIM}, .cb = {this, [this] { _mainSD.setActive(true); }}});
  }

  void OnClickShopBtn() {
    const auto shop = _shopCb;
    const auto entry = _shopInAppModel;
    shop(entry);
    onBack();
  }

  UIButtonUtil _shopBtn = child("shopBtn");
  ui::Text _nameText = child("nameText");
  ui::FigureView _mainSD = child("mainSD");
  UIFullIllustManager _illustManager{child("illustParent")};
  // A token without a readable value: the hold lasts as long as this pointer keeps it, and reset
  // lets it go.
  std::shared_ptr<const void> _illustVeil;
  Ref<ShopInAppModel> _shopInAppModel;
  Ref<ShopInAppProductModel> _shopInAppProductModel;
  Ref<HeroSkinModel> _heroSkinModel;
  EntryCallback _shopCb;
  bool _isSpecialInduce = false;
};

// Takes the first catalogue entry of the type, or id 0 if the catalogue has none. The callbacks
// are empty, so a sample is for looking at and not for pressing buttons.
Param sampleOf(InAppProductType type) {
  const auto entries = InAppDataSet::GetAllInAppModelList();
  const auto entry = firstWhere(entries, [type](const auto& each) { return each->productType() == type; });
  return PopupNewInAppInducePurchase::MakeParam(entry ? entry->id : 0, {}, {}, false);
}

// Nothing reads this constant or the next one; they exist so that their initialisers run and add
// the two popups to UIMeta.
const auto purchase =
    UIMeta::popup<PopupNewInAppInducePurchase>(UI::Type::ShopInAppInducePurchase, "shop/PopupNewInAppInducePurchase")
        .sample([] { return sampleOf(InAppProductType::Package); })
        .add();
const auto skin = UIMeta::popup<PopupNewInAppInducePurchaseSkin>(UI::Type::ShopInAppInducePurchaseSkin,
                                                                 "shop/PopupNewInAppInducePurchaseSkin")
                      .sample([] { return sampleOf(InAppProductType::Skin); })
                      .add();

}  // namespace
