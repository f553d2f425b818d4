// The rewards for buying: one a day for some days after the first purchase, and steps for buying on many days.

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/shop/PurchaseBonus.h"
#include "game/data_set/InAppDataSet.h"
#include "game/logic/InAppLogic.h"
#include "game/screens/RewardList.h"
#include "game/screens/Shop.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"

namespace {

using State = MissionModel::MissionState;

// Never null, so callers read the fields without a check. The empty record is made anew at each
// call and stored nowhere; it must not be written to.
Ref<PlayerShopFirstPurchase> firstPurchase() {
  const auto record = InAppDataSet::playerShopFirstPurchase();
  return record ? record : makeRef<PlayerShopFirstPurchase>();
}

/// One day of the first-purchase rewards. Looks: 0 claimable, 1 not yet, 2 claimed.
class SlotFirstPurchase final : public ui::View {
 public:
  using View::View;

  // `day` counts from 1. The same number is used for the claimed test, the time test and the
  // reward table.
  void Build(int day) {
    const auto record = firstPurchase();
    // Before the first purchase no day has come, whatever the empty record's time says.
    const bool hasCome = record->is_purchase && record->IsCanGetDay(day);
    // Claimed is tested first, as a claimed day has also come. With day 1 taken, day 2 reached and
    // day 3 still ahead, the looks are 2, 0 and 1.
    _getType.active(record->IsAlreadyGet(day) ? 2 : hasCome ? 0 : 1);
    const auto rows = InAppDataSet::GetFirstPurchaseModelList(day);
    // Goes over the slots of the layout and not over the rows, so that spare slots are hidden:
    // with three slots and two rows, the third is switched off.
    for (int i = 0; i < countOf(_rewards); ++i) {
      _rewards[i]->setActive(i < countOf(rows));
      if (i < countOf(rows))
        _rewards[i]->BuildInfo(rows[i]->rewardType, rows[i]->reward_id, BBNumber(rows[i]->reward_value));
    }
  }

 private:
  UITypeSetting _getType = root();
  std::vector<ui::Nested<SlotResultRewardBtn>> _rewards = childrenOf("rewards");
};

// Leads from the first purchase to its daily gifts and on to the repeat rewards. Build reads the
// record anew on activation and after each claim; the click handlers read it again as well and
// answer a tap that comes too early with a toast.
class PopupFirstPurchase final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _purchaseBtn.onClick(this, &PopupFirstPurchase::OnClickPurchaseBtn);
    _rewardBtn.onClick(this, &PopupFirstPurchase::OnClickRewardBtn);
    _repeatBtn.onClick(this, &PopupFirstPurchase::OnClickShopRepeatPurchaseBtn);
  }

  void onActivate(const Param&) override {
    // Claiming a repeat step publishes this key, so the dot follows claims made in the other
    // popup. The days don't depend on those claims and are left alone.
    listen(MM::Key::ShopInAppRefresh, &PopupFirstPurchase::BuildReddot);
    Build();
  }

 private:
  void Build() {
    const auto record = firstPurchase();
    // One of the two buttons is shown at a time: buying before the first purchase, claiming after
    // it.
    _purchaseBtn.setActive(!record->is_purchase);
    _rewardBtn.setActive(record->is_purchase);
    _rewardBtn.EnableSettingActive(record->is_purchase && record->CanGetReward());
    for (int day = 1; day <= countOf(_days); ++day) _days[day - 1]->Build(day);
    // Must agree with the test in OnClickShopRepeatPurchaseBtn, which turns away a reward_day
    // below 2; otherwise the look and the answer to a tap would differ.
    _repeatBtn.EnableSettingActive(record->reward_day > 1);
    BuildReddot();
  }

  void BuildReddot() { _repeatBtn.setRedDot(InAppDataSet::CanGetRepeatPurchaseReward()); }

  void OnClickPurchaseBtn() {
    onBack();
    UIManager::show(UI::Type::ShopInApp, PageNewShopInAppScreen::MakeParam(ShopInAppModel::ShopInAppType::Cash));
  }

  void OnClickRewardBtn() {
    const auto record = firstPurchase();
    if (!record->is_purchase) return UIManager::playToast(Locale::get("SERVER_not_first_buy"));
    // Both conditions must hold. If the last day is 3, a reward_day of 3 ends in the toast below
    // whatever CanGetReward says, and so does a lower one whose next gift is not due yet.
    if (record->reward_day < InAppDataSet::FirstPurchaseMaxDay() && record->CanGetReward()) {
      return InAppLogic::FirstPaidReward({this, &PopupFirstPurchase::AfterFirstPaidReward});
    }
    UIManager::playToast(Locale::get("SERVER_already_earn_first_paid_reward"));
  }

  void OnClickShopRepeatPurchaseBtn() {
    const auto record = firstPurchase();
    if (!record->is_purchase) return UIManager::playToast(Locale::get("SERVER_not_first_buy"));
    // Bought, but the loyalty rewards wait for the second day's gift.
    if (record->reward_day < 2) return UIManager::playToast(Locale::get("STORE.REPEAT_PURCHASE_LOCKED"));
    UIManager::show(UI::Type::ShopRepeatPurchase);
  }

  // Build reads the player's record and not `rows`, so it relies on the claim being stored before
  // this is called. It runs before the list opens, so the days behind the list are already up to
  // date.
  void AfterFirstPaidReward(RefList<ShopFirstPurchaseModel> rows) {
    Build();
    // The server grants them at once, so there is no mail to point to.
    const auto rewards = mapped(rows, [](const auto& row) { return row->toResultItem(); });
    UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(rewards));
  }

  std::vector<ui::Nested<SlotFirstPurchase>> _days = childrenOf("days");
  UIButtonUtil _purchaseBtn = child("purchaseBtn");
  UIButtonUtil _rewardBtn = child("rewardBtn");
  UIButtonUtil _repeatBtn = child("repeatBtn");
};

/// One step of the repeat-purchase rewards; its look is the player's state of it.
class SlotShopRepeatPurchase final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<ShopRepeatPurchaseModel> model) { return {{"model", std::move(model)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _receiveBtn.onClick(this, &SlotShopRepeatPurchase::OnClickReceiveBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _model = param.get<Ref<ShopRepeatPurchaseModel>>("model");
    // A step is known by id and idx together. One without a player record counts as Ready, and
    // BuildScroll must use the same fallback, or a step would be sorted by another state than it
    // shows.
    const auto row = InAppDataSet::GetPlayerShopRepeatPurchaseMission(_model->id, _model->idx);
    _state = row ? row->state : State::Ready;
    Build();
  }

 private:
  void Build() {
    _missionText.set(Locale::getValue("STORE.REPEAT_PURCHASE_MISSION", ZUtil::commaNotation(_model->objective_value)));
    _rewardBtn->BuildInfo(_model->rewardType, _model->reward_id, BBNumber(_model->reward_value));
    _stateType.active(_state);
  }

  /// Any step may be asked for; the server refuses one that is not ready.
  void OnClickReceiveBtn() {
    // The handler captures nothing of the slot, so it still works if the slot shows another step
    // when the answer comes. The first message makes PopupShopRepeatPurchase rebuild its list, the
    // second renews the red dot in PopupFirstPurchase.
    InAppLogic::ClearRepeatPurchaseMission(_model->id, _model->idx, [](const RefList<ResultItem>& rewards) {
      UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(rewards, {}, {}, false));
      MM::pub(MM::Key::PurchaseMissionClear);
      MM::pub(MM::Key::ShopInAppRefresh);
    });
  }

  ui::Text _missionText = child("missionText");
  ui::Nested<SlotResultRewardBtn> _rewardBtn = child("rewardBtn");
  UITypeSetting _stateType = root();
  UIButtonUtil _receiveBtn = child("receiveBtn");
  Ref<ShopRepeatPurchaseModel> _model;
  State _state = State::Ready;
};

// Shows the steps of one day at a time. The toggles change the day and rebuild only the list; a
// claimed step rebuilds the day count too.
class PopupShopRepeatPurchase final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (int i = 0; i < countOf(_dayToggles); ++i) {
      // Toggle 0 stands for day 1. Changes to off are ignored, so that moving from one day to
      // another builds the list once, for the day switched on. `i` is captured by value, as the
      // loop goes on.
      _dayToggles[i].onChange(this, [this, i](bool isOn) {
        if (!isOn) return;
        _currentDay = i + 1;
        BuildScroll();
      });
    }
  }

  void onActivate(const Param&) override {
    listen(MM::Key::PurchaseMissionClear, &PopupShopRepeatPurchase::Build);
    // Marks the current day without a notice, since Build below fills the list anyway. The test
    // keeps the index within the toggles that the layout has.
    if (_currentDay <= countOf(_dayToggles)) _dayToggles[_currentDay - 1].setWithoutNotify(true);
    Build();
  }

 private:
  // Runs again after each claim, so the claimed step moves to its new place. Without a record the
  // count is 0.
  void Build() {
    const auto record = InAppDataSet::playerShopRepeatPurchase();
    _dayCountText.set(
        Locale::getValue("STORE.REPEAT_PURCHASE_DAY_COUNT", ZUtil::commaNotation(record ? record->reward_day : 0)));
    BuildScroll();
  }

  /// Claimable first, then those under way, then the claimed, each part in table order.
  void BuildScroll() {
    auto steps = InAppDataSet::GetShopRepeatPurchaseModelList(_currentDay);
    // The sort key is the number behind the state, so this order rests on the order of
    // MissionState's values, and table order among equals on the sort being stable. Steps with
    // keys 1, 0, 1 come out as second, first, third.
    sortBy(steps, [](const auto& step) {
      const auto row = InAppDataSet::GetPlayerShopRepeatPurchaseMission(step->id, step->idx);
      return static_cast<int>(row ? row->state : State::Ready);
    });
    _scroll->build(_source, mapped(steps, [](const auto& step) { return SlotShopRepeatPurchase::MakeParam(step); }));
  }

  std::vector<ui::Toggle> _dayToggles = childrenOf("dayToggles");
  ui::Text _dayCountText = child("dayCountText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ScrollSlotSource<SlotShopRepeatPurchase> _source{child("scroll")};
  // Counts from 1, as the reward table does; the toggle that belongs to it has the index one
  // lower.
  int _currentDay = 1;
};

// Neither popup reads its parameters, so both can be opened by type alone, as the repeat button
// does.
const auto first = UIMeta::popup<PopupFirstPurchase>(UI::Type::PopupFirstPurchase, "shop/PopupFirstPurchase").add();
const auto repeat =
    UIMeta::popup<PopupShopRepeatPurchase>(UI::Type::ShopRepeatPurchase, "shop/PopupShopRepeatPurchase").add();

}  // namespace
