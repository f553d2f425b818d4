/*
 * Shows the steps of one chain package as a column of pooled slots and lets the player buy them in
 * order. Each slot works out in Refresh whether its step can be bought and keeps the answer in
 * four flags, which the buy button then reads. A step depends on the purchases of the step before
 * it, so the popup refreshes every slot whenever the shop changes. Free steps go straight to
 * InAppLogic, and paid ones take InAppRoad.
 */
#include "base/Containers.h"
#include "control/resource/ResourceManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data_set/InAppDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/screens/Shop.h"
#include "game/services/StoreManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ObjectPool.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"
#include "view/shop/InAppRoad.h"

namespace {

// The buy_type of entries priced in red diamonds; it counts only when the price is not 0, as a
// free step is shown as free whatever its type.
constexpr int ForRedDiamonds = 1;

/// One step of a chain. Unlike the shop's road, it counts purchases per step, tests only the end of its window,
/// and needs the step before it bought out.
class SlotChainPackage final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _buyBtn.onClick(this, &SlotChainPackage::OnClickBuyBtn);
    _imgRedDia.set(ResourceManager::GetRedDiamondSprite());
  }

  static Param MakeParam(Ref<ShopInAppModel> entry) { return {{"entry", std::move(entry)}}; }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // The entry must be set before Refresh, which reads through it without a test.
    _shopInAppModel = param.get<Ref<ShopInAppModel>>("entry");
    Refresh();
  }

  // Redraws the step and works out the four flags again from the player's current records.
  // OnClickBuyBtn relies on these flags as they stood at the last refresh.
  void Refresh() override {
    const auto& entry = *_shopInAppModel;
    _providerModel = InAppDataSet::GetInAppProviderModel(entry.key);
    _nameText.set(InAppDataSet::GetShopInAppModelTitle(entry.id));

    const auto items = InAppDataSet::GetInAppProductItemModelList(entry.product_id);
    for (int i = 0; i < countOf(_rewardSlotList); ++i) {
      _rewardSlotList[i]->setActive(i < countOf(items));
      if (i < countOf(items))
        _rewardSlotList[i]->BuildInfo(items[i]->rewardType, items[i]->reward_id, BBNumber(items[i]->reward_value));
    }

    const auto user = InAppDataSet::GetInappUser(entry.id);
    _remainTimeObj.setActive(entry.isLimited());
    // A step without a time limit keeps this value, so time never holds it back.
    _isRemainDay = true;
    _remainTimeText.set("");
    if (entry.isLimited()) {
      // With limit_time below 1 the end is the entry's own, the same for everyone; otherwise it is
      // the end in the player's record. Without a record the end is 0, which counts as already
      // past.
      const int64_t end = entry.limit_time < 1 ? entry.end_at : (user ? user->end_at : 0);
      _isRemainDay = !TimeControl::nowIsAfter(end);
      _remainTimeText.set(
          Locale::getValue("INAPP.TIME_LIMIT", TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm, end)));
    }

    // No record means nothing bought yet. With a buy_count of 3 and one purchase, 2 are left and
    // the text reads 2/3.
    const int left = entry.buy_count - (user ? user->buy_count : 0);
    _isRemainCount = left > 0;
    _buyCountText.set(ZUtil::commaNotation(left) + "/" + ZUtil::commaNotation(entry.buy_count));

    const bool isRed = entry.price != 0 && entry.buy_type == ForRedDiamonds;
    // The diamond icon goes with the red diamond price only; free steps show a text and the rest
    // show the store's price.
    _imgRedDia.setActive(isRed);
    _priceText.set(entry.price == 0 ? Locale::get("INAPP.FREE_COST_TEXT")
                   : isRed          ? "  " + std::to_string(entry.price)
                                    : StoreManager::GetPriceText(_providerModel));

    const auto previous = entry.step_up_id < 1 ? nullptr : InAppDataSet::GetInAppModel(entry.step_up_id);
    const auto previousUser = previous ? InAppDataSet::GetInappUser(previous->id) : nullptr;
    // The first step has a step_up_id below 1 and is open from the start. A later one needs the
    // step before it bought to its full count: if that allows 2 purchases, 1 keeps this step shut
    // and 2 open it. A previous step that cannot be found, or has no record, also keeps it shut.
    _isBuyStepUp = entry.step_up_id < 1 || (previous && previousUser && previousUser->buy_count >= previous->buy_count);
    _isCondition = InAppDataSet::IsObjectiveConditionCheck(entry.id);
    _buyBtn.EnableSettingActive(_isRemainCount && _isRemainDay && _isBuyStepUp && _isCondition);
  }

 private:
  void OnClickBuyBtn() {
    // The first failed condition gives the message, so a step that is both sold out and out of
    // time reports the lack of count.
    const char* refusal = !_isRemainCount ? "SERVER_lack_count"
                          : !_isRemainDay ? "SERVER_inapp_no_valid_time"
                          : !_isBuyStepUp ? "SERVER_not_buy_prev_step_up"
                          : !_isCondition ? "SERVER_inapp_lack_objective_count"
                                          : nullptr;
    if (refusal) return UIManager::playToast(Locale::get(refusal));
    // Holding its own reference keeps the purchase on this entry even if the slot is given another
    // step meanwhile.
    const auto entry = _shopInAppModel;
    // A price of 0 is tested before the kind of payment, so a free step never reaches the paid
    // road.
    if (entry->price == 0) return InAppLogic::BuyFreeInapp(entry->id, {}, false);
    InAppRoad::BuyPaid(entry);
  }

  ui::Text _nameText = child("nameText");
  std::vector<ui::Nested<SlotResultRewardBtn>> _rewardSlotList = childrenOf("rewards");
  ui::Node _remainTimeObj = child("remainTimeObj");
  ui::Text _remainTimeText = child("remainTimeText");
  ui::Text _buyCountText = child("buyCountText");
  UIButtonUtil _buyBtn = child("buyBtn");
  ui::Text _priceText = child("buyBtn/costText");
  ui::Image _imgRedDia = child("imgRedDia");
  Ref<ShopInAppModel> _shopInAppModel;
  Ref<InAppProviderModel> _providerModel;
  bool _isRemainCount = false, _isRemainDay = false, _isBuyStepUp = false, _isCondition = false;
};

/// The steps of one chain package, each bought in its turn.
class PopupChainPackage final : public UIBase, public PopupChainPackageScreen {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    // An id that matches no chain gives an empty title and no steps; the slots of the previous
    // showing are returned in either case.
    _chainModel = InAppDataSet::GetChainModel(param.get<int>("chain_id"));
    _titleText.set(_chainModel ? Locale::get(_chainModel->title_locale_key) : "");
    for (const auto* slot : _slotList) _slotPool.returnObj(*slot);
    _slotList.clear();
    if (_chainModel) {
      for (const auto& step : InAppDataSet::GetInAppModelChainList(_chainModel->id)) {
        SlotChainPackage& slot = _slotPool.getObj();
        slot.OnActivate(SlotChainPackage::MakeParam(step));
        _slotList.push_back(&slot);
      }
    }
    listen(MM::Key::ShopInAppRefresh, [this] {
      // All steps are refreshed, not just the one bought, because buying out a step is what opens
      // the next.
      for (auto* slot : _slotList) slot->Refresh();
    });
  }

 private:
  ui::Text _titleText = child("titleText");
  SlotPool<SlotChainPackage> _slotPool{child("steps")};
  std::vector<SlotChainPackage*> _slotList;
  Ref<ShopInAppChainModel> _chainModel;
};

Param sample() {
  const auto chains = InAppDataSet::GetChainModelList();
  // The first chain serves as the sample; with no chains at all the id falls back to 0, since an
  // empty list has no front.
  return PopupChainPackage::MakeParam(chains.empty() ? 0 : chains.front()->id);
}

// Registers the popup under its type, with sample() supplying the parameters of an example
// showing.
const auto registered =
    UIMeta::popup<PopupChainPackage>(UI::Type::ShopInAppChain, "shop/PopupChainPackage").sample(sample).add();

}  // namespace
