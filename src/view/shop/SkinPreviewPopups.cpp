// A look at a costume before or after it is got, and the confirmation of a costume package.

#include <algorithm>

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/HeroManager.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/HeroModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/ShopDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Shop.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIFullIllustManager.h"

namespace {

using Target = ResultItem::Target;

/// A knight's costume or the captain's, worn by a moving figure, with its name and description.
class PopupShopSkinInfo final : public UIBase, public PopupShopSkinInfoScreen {
 public:
  using UIBase::UIBase;

  // Takes either a shop offer or a bare reward type and id, and the offer wins when both are
  // given. An offer that is null or has no costume item becomes `Target::None` with id 0, which
  // matches neither branch below, so no figure is loaded.
  void onActivate(const Param& param) override {
    if (param.has("shop_skin_model")) {
      const auto offer = param.get("shop_skin_model", Ref<ShopSkinModel>{});
      const auto item = offer ? offer->getSkinItemModel() : nullptr;
      _rewardType = item ? item->rewardType : Target::None;
      _rewardId = item ? item->reward_id : 0;
    } else {
      _rewardType = param.get("rewardType", Target::None);
      _rewardId = param.get("rewardId", 0);
    }
    _descText.set(ResultItemUtil::GetDesc(_rewardType, _rewardId));
    auto name = ResultItemUtil::GetName(_rewardType, _rewardId);
    // A name may hold line breaks, which become spaces here: "Moon\nlight" is shown as "Moon
    // light". `name` is a local copy, so the change stays in this popup.
    std::ranges::replace(name, '\n', ' ');
    _nameText.set(name);
    // A figure reports back through a callback, and the popup can be shown again before that
    // happens. If showing 1 asks for one costume and showing 2 for another, the first callback
    // still holds 1, finds 2 here and does nothing.
    ++_generation;
    const auto shown = [this, wanted = _generation] {
      if (wanted != _generation) return;
      _mainSD.setActive(true);
      _mainSDLoadingObj.setActive(false);
    };
    if (_rewardType == Target::HeroSkin) {
      const auto skin = HeroDataSet::GetHeroSkin(_rewardId);
      if (!skin) return;
      // Has to come before the load is asked for: a load that calls back at once would otherwise
      // have its figure hidden again.
      loading();
      // `_rewardId` finds the costume's row, while the figure is built from the knight's id and
      // the `skin_id` in that row.
      HeroManager::setHeroSkinModelSkeletonGraphic(_mainSD, skin->hero_id, skin->skin_id,
                                                   {.animList = {HeroManager::IDLE_ARMED_ANIM}, .cb = {this, shown}});
    } else if (_rewardType == Target::CaptainSkin) {
      loading();
      // The captain's figure needs the look of the player's own captain as well as the costume,
      // whose reward id is passed on as it is.
      SDManager::loadCaptainAssetUI(_mainSD, PlayerDataSet::playerCaptain()->captainView, _rewardId,
                                    HeroManager::IDLE_GENERAL_ANIM, {this, shown});
    }
  }

 private:
  // The opposite of `shown` in `onActivate`: the two nodes swap places, so the figure and the
  // loading mark are not visible together.
  void loading() {
    _mainSDLoadingObj.setActive(true);
    _mainSD.setActive(false);
  }

  ui::FigureView _mainSD = child("mainSD");
  ui::Node _mainSDLoadingObj = child("mainSDLoadingObj");
  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
  Target _rewardType = Target::None;
  int _rewardId = 0;
  // Number of the current showing; a callback compares the number it captured with this one.
  int _generation = 0;
};

/// A knight's costume at full size: the illustration, the moving figure, and who wears it.
class PopupShopSkinIllustDetail final : public UIBase {
 public:
  using UIBase::UIBase;

  // `onActivate` reads this key back, and `SkinState::Illust` in SlotShopInAppPackage.cpp writes
  // the same key by hand, so a new name has to be changed in all three places.
  static Param MakeParam(Ref<HeroSkinModel> skin) { return {{"heroSkinModel", std::move(skin)}}; }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // The popup can close before the illustration has reported back; without this the veil would
    // stay held while the popup is not shown.
    _illustVeil.reset();
  }

  /// What a load of an earlier showing reports late is dropped.
  void onActivate(const Param& param) override {
    ++_generation;
    _heroSkinModel = param.get("heroSkinModel", Ref<HeroSkinModel>{});
    _heroModel = _heroSkinModel ? HeroDataSet::getHeroModel(_heroSkinModel->hero_id) : nullptr;
    if (!_heroSkinModel || !_heroModel) {
      _loadingObj.setActive(false);
      return;
    }
    const int heroId = _heroSkinModel->hero_id;
    _loadingObj.setActive(true);
    // Taken before `ShowFullIllust`, because the callback below gives it up. Were it taken
    // afterwards, a callback that ran at once would find nothing to release and the veil would
    // stay.
    _illustVeil = LoadingManager::holdTransparent();
    // The costume's own name, then the knight who wears it.
    _nameText.set(Locale::getValue("SHOP.SKIN_AND_KNIGHT", HeroDataSet::GetSkinName(_heroSkinModel->idx),
                                   HeroDataSet::GetName(heroId)));
    _jobText.set(HeroDataSet::GetJob(heroId));
    _attributeTypeSetting.active(_heroModel->attribute);
    // Both end once the illustration shows whole, or fails.
    _illustManager.ShowFullIllust(heroId, _heroSkinModel->skin_id, {this, [this] {
                                                                      _illustVeil.reset();
                                                                      _loadingObj.setActive(false);
                                                                    }});
    // The figure loads apart from the illustration and may finish before or after it, so it has
    // its own hiding and showing and leaves the loading mark alone.
    _mainSD.setActive(false);
    HeroManager::setHeroSkinModelSkeletonGraphic(
        _mainSD, heroId, _heroSkinModel->skin_id,
        {.animList = {HeroManager::IDLE_ARMED_ANIM}, .cb = {this, [this, wanted = _generation] {
                                                              if (wanted == _generation) _mainSD.setActive(true);
                                                            }}});
  }

 private:
  ui::Text _jobText = child("jobText");
  ui::Text _nameText = child("nameText");
  UITypeSetting _attributeTypeSetting = child("attributeTypeSetting");
  ui::FigureView _mainSD = child("mainSD");
  ui::Node _loadingObj = child("loadingObj");
  UIFullIllustManager _illustManager{child("illustParent")};
  Ref<HeroSkinModel> _heroSkinModel;
  Ref<HeroModel> _heroModel;
  int _generation = 0;
  // Nothing is read through this pointer; holding it keeps the transparent veil up, and `reset()`
  // lets go of it.
  std::shared_ptr<const void> _illustVeil;
};

// One row of the package popup's list: an item's picture with its amount, and its name and amount
// as text. The item in the parameters must not be null, as it is read without a check.
class SlotShopSkinItemInfo final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<ShopSkinItemModel> item) { return {{"shopSkinModelItem", std::move(item)}}; }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const auto item = param.get<Ref<ShopSkinItemModel>>("shopSkinModelItem");
    _rewardSlot->BuildInfo(item->rewardType, item->reward_id, BBNumber(item->reward_value));
    _infoText.set(ResultItemUtil::getNameAmount(item->rewardType, item->reward_id, BBNumber(item->reward_value)));
  }

 private:
  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
  ui::Text _infoText = child("infoText");
};

/// The confirmation of a costume package: everything in it, and the total price.
class PopupShopSkinPurchasePackage final : public UIBase {
 public:
  using UIBase::UIBase;

  static Param MakeParam(Ref<ShopSkinModel> offer, Callback<> buyCb) {
    return {{"shopSkinModel", std::move(offer)}, {"buyCb", std::move(buyCb)}};
  }

  void onCreate() override {
    UIBase::onCreate();
    // Hooked once, at creation, yet it reads `_buyCb` at the tap, so it runs the callback of the
    // latest activation.
    _buyBtn.onClick(this, [this] {
      // The callback runs from a local copy, so it stays alive to its end even if buying leads to
      // `_buyCb` being replaced. The popup goes back after the call returns.
      const auto buy = _buyCb;
      buy();
      onBack();
    });
  }

  void onActivate(const Param& param) override {
    _shopSkinModel = param.get("shopSkinModel", Ref<ShopSkinModel>{});
    _buyCb = param.get("buyCb", Callback<>{});
    if (!_shopSkinModel) return;
    _costText.set(ResultItemUtil::getAmountStr(_shopSkinModel->costType, 0, _shopSkinModel->cost, true));
    // The title is looked up by the offer's id: offer 12 uses the key `SHOP_SKIN_12`.
    _titleText.set(Locale::get(fmt::format("SHOP_SKIN_{}", _shopSkinModel->id)));
    // Turns the package's items into one parameter set per row, which
    // `SlotShopSkinItemInfo::OnActivate` unpacks again.
    _itemScroll->build(_source, mapped(_shopSkinModel->itemModelList(),
                                       [](const auto& item) { return SlotShopSkinItemInfo::MakeParam(item); }));
  }

 private:
  ui::Text _titleText = child("titleText");
  ui::Text _costText = child("buyBtn/costText");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Nested<RecyclingScrollList> _itemScroll = child("itemScroll");
  // Built on the same child node as `_itemScroll`: one is the list, the other supplies its rows.
  ScrollSlotSource<SlotShopSkinItemInfo> _source{child("itemScroll")};
  Ref<ShopSkinModel> _shopSkinModel;
  Callback<> _buyCb;
};

// The first knight's costume on sale, used as sample data by two of the popups. Offers without a
// costume item or with the captain's are passed over, and null is returned when none is left.
Ref<HeroSkinModel> sampleSkin() {
  for (const auto& offer : ShopDataSet::GetSkinModelList()) {
    const auto item = offer->getSkinItemModel();
    if (item && item->rewardType == Target::HeroSkin) return HeroDataSet::GetHeroSkin(item->reward_id);
  }
  return nullptr;
}

// Passes the costume's `idx`, not its `skin_id`, because the popup looks the reward id up with
// `GetHeroSkin`.
Param sampleInfo() {
  const auto skin = sampleSkin();
  return PopupShopSkinInfo::MakeParam(Target::HeroSkin, skin ? skin->idx : 0);
}

// With no offers the popup gets a null one, at which its `onActivate` stops before reading a price
// or a title.
Param samplePackage() {
  const auto offers = ShopDataSet::GetSkinModelList();
  return PopupShopSkinPurchasePackage::MakeParam(offers.empty() ? nullptr : offers.front(), {});
}

// These constants exist for the effect of `add()`, which runs while the program's static objects
// are set up. The sample is handed over as a function rather than as a finished value.
const auto info =
    UIMeta::popup<PopupShopSkinInfo>(UI::Type::PopupShopSkinInfo, "shop/PopupShopSkinInfo").sample(sampleInfo).add();
const auto detail =
    UIMeta::popup<PopupShopSkinIllustDetail>(UI::Type::PopupShopSkinIllustDetail, "shop/PopupShopSkinIllustDetail")
        .sample([] { return PopupShopSkinIllustDetail::MakeParam(sampleSkin()); })
        .add();
const auto package =
    UIMeta::popup<PopupShopSkinPurchasePackage>(UI::Type::ShopSkinPurchasePackage, "shop/PopupShopSkinPurchasePackage")
        .sample(samplePackage)
        .add();

}  // namespace
