/*
 * Sells several of one shop item through a `ShopOffer`, which holds all that differs from shop to
 * shop: the balance, the limit, the purchase call and the way the goods are shown. Activation
 * builds the offer and fills the widgets from it, and the slider's callback redraws the count, the
 * price and the Buy button. A click sends the purchase, whose result arrives in `AfterBuy`.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UICountSliderUtil.h"
#include "game/data_set/ShopDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/MultiPay.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/multi_pay/ShopOffer.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIObjEnum.h"

namespace {

/// Buys several of one shop item, and shows what came.
class PopupMultiPayItem final : public UIBase, public PopupMultiPayItemScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _slider->Init({this, &PopupMultiPayItem::BuildCost});
    _buyBtn.onClick(this, &PopupMultiPayItem::OnClickBuy);
  }

  void onActivate(const Param& param) override {
    // The rest of the method, and `BuildCost` after it, read the offer, so it is replaced first.
    _offer = ShopOffer::from(param);
    _titleText.set(_offer.title);
    _rewardSlot->BuildInfo(*_offer.reward);
    _rewardName.set(ResultItemUtil::GetName(_offer.reward->target, _offer.reward->reward_id));
    _costEnumObj->OnCreate(_offer.currency, _offer.currencyId);
    _costEnumObj->BuildValue(_offer.owned());
    _slider->SetValue(1, _offer.maxCount, 1);
    BuildCost();
  }

 private:
  int64_t price() const { return _offer.cost * _slider->CurrentValue(); }
  // Asks for the balance anew on each call, so a change while the popup is open counts. At a cost
  // of 30 and a balance of 100, 4 cost 120 and are too many; a price equal to the balance is not a
  // lack.
  bool isLack() const { return _offer.owned() < BBNumber(price()); }

  void BuildCost() const {
    _countText.set(ZUtil::commaNotation(_slider->CurrentValue()) + "/" + ZUtil::commaNotation(_offer.maxCount));
    _priceText.set(ResultItemUtil::getAmountStr(_offer.currency, _offer.currencyId, price(), true));
    _buyBtn.SetLackResourceColor(isLack());
  }

  void OnClickBuy() {
    // The tint on the button does not block the click, so the balance is checked again here before
    // anything is sent.
    if (isLack()) return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    _offer.buy(_slider->CurrentValue(), {this, &PopupMultiPayItem::AfterBuy});
  }

  // Closes this popup first, so that the goods are not shown beneath it. The offer is still used
  // after `onBack`, and the shop's page hears of the purchase last.
  void AfterBuy(const RefList<ResultItem>& items) {
    onBack();
    _offer.present(items);
    MM::pub(_offer.boughtKey);
  }

  ui::Nested<UIObjEnum> _costEnumObj = child("costEnumObj");
  ui::Text _titleText = child("titleText");
  ui::Text _rewardName = child("rewardName");
  ui::Text _countText = child("countText");
  ui::Text _priceText = child("costText");
  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
  ui::Nested<UICountSliderUtil> _slider = child("countSlider");
  UIButtonUtil _buyBtn = child("buyBtn");
  ShopOffer _offer;
};

Param sample() {
  const auto row = ShopDataSet::GetTokenModelList(ShopTokenModel::ShopTokenType::Arena).at(0);
  return PopupMultiPayItem::MakeTokenParam(row->shopType, row->id);
}

const auto registered =
    UIMeta::popup<PopupMultiPayItem>(UI::Type::MultiPayItem, "multi_pay/PopupMultiPayItem").sample(sample).add();

}  // namespace
