/*
 * Three popups turn a stock of charges or tickets into mana or core metal. PopupCharge holds the
 * shared flow: a slider picks a count, a bound button hands it on to be spent, and the reward
 * callback shows the result and builds the popup again. PopupTimedCharge adds a countdown to the
 * next charge and a button that pays after an ad, while the final classes supply the stock and the
 * EngineCoreLogic call. Buttons have to be bound in onCreate, because Build, which runs on
 * activation, enables just those it knows.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UICountSliderUtil.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/logic/EngineCoreLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "game/services/AdsManager.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Target = ResultItem::Target;
using UI::Type;

Ref<PlayerEngineCore> player() { return EngineCoreDataSet::GetPlayerEngineCore(); }
Ref<EngineCoreConstModel> rules() { return EngineCoreDataSet::GetConstModel(); }

/// Chooses how many of some stock to spend, and shows what they pay.
class PopupCharge : public UIBase {
 public:
  void onCreate() override {
    UIBase::onCreate();
    _currency->OnCreate(_currencyType);
    _countSlider->Init({this, &PopupCharge::BuildSelectCount});
    bind(_getBtn, [this](int count) { charge(count, false); });
  }

  void onActivate(const Param&) override {
    Build();
    // Only the currency is redrawn on this message, so the count chosen on the slider stays as it
    // is.
    listen(MM::Key::ChangeChargeMetalTicket, &PopupCharge::BuildCurrency);
  }

 protected:
  PopupCharge(ui::Node root, Target rewardType, Target currencyType)
      : UIBase(std::move(root)), _rewardType(rewardType), _currencyType(currencyType) {}

  virtual int stock() const = 0;
  virtual void charge(int count, bool isAdv) = 0;

  virtual void Build() {
    const int most = std::max(stock(), 0);
    // The lower end is 1, or 0 when there is no stock: 7 charges give a range of 1 to 7, and none
    // gives 0 to 0. A negative stock counts as none.
    const int least = std::min(most, 1);
    _countSlider->SetValue(least, most, least);
    for (const auto& button : _spendButtons) button.EnableSettingActive(most > 0);
    BuildSelectCount();
    BuildCurrency();
  }

  /// Gives `spend` the count that is chosen at the tap. The button does nothing while the stock is empty.
  void bind(const UIButtonUtil& button, Callback<int> spend) {
    // Build switches the buttons in this list off at an empty stock. A spend button wired up
    // without bind would stay on.
    _spendButtons.push_back(button);
    button.onClick(this, [this, spend] {
      if (const int count = _countSlider->CurrentValue(); count > 0) spend(count);
    });
  }

  Callback<RefList<ResultItem>> showRewards(bool isAdv) {
    // The reward list opens first. Build then reads the player's stock again, which also puts the
    // slider back to its lowest count.
    return {this, [this, isAdv](const RefList<ResultItem>& items) {
              UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(items, "", {}, false, isAdv));
              Build();
            }};
  }

 private:
  void BuildCurrency() {
    _currency->BuildValue(_currencyType == Target::CoreMetal ? player()->core_metal : player()->charge_metal_ticket);
  }

  void BuildSelectCount() {
    const int count = _countSlider->CurrentValue();
    const BBNumber each =
        _rewardType == Target::Mana ? EngineCoreDataSet::GetChargeManaEarn() : EngineCoreDataSet::GetChargeMetalEarn();
    _selectCountText.set("+" + ZUtil::commaNotation(count));
    // An empty stock still shows what one charge pays: at 200 each, a count of 3 gives 600, and a
    // count of 0 gives 200 beside the text +0.
    _rewardSlot->BuildInfo(_rewardType, 0, each * std::max(count, 1));
  }

  ui::Nested<UIObjEnum> _currency = child("currency");
  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
  ui::Nested<UICountSliderUtil> _countSlider = child("countSlider");
  ui::Text _selectCountText = child("selectCountText");
  UIButtonUtil _getBtn = child("getBtn");
  std::vector<UIButtonUtil> _spendButtons;
  Target _rewardType;
  Target _currencyType;
};

/// A stock that refills over time, and that pays more after an ad.
class PopupTimedCharge : public PopupCharge {
 public:
  void onCreate() override {
    PopupCharge::onCreate();
    // The virtual call is possible here but not in the constructor, where the derived class does
    // not exist yet.
    _descText.set(description());
    _chargeTimer.setTickCallback({this, &PopupTimedCharge::OnTickChargeTimer});
    _chargeTimer.setCompleteCallback({this, &PopupTimedCharge::OnCompleteChargeTimer});
    // The count is taken at the tap and kept by the callback, so the charge after the ad uses it
    // even if the slider has moved since.
    bind(child("advBtn"), [this](int count) {
      AdsManager::Show(AdsManager::AdType::Gacha, {this, [this, count] { charge(count, true); }});
    });
  }

  void onDeactivate() override {
    PopupCharge::onDeactivate();
    // A timer left ticking could rebuild the popup after it has closed.
    _chargeTimer.tickOff();
  }

 protected:
  using PopupCharge::PopupCharge;

  virtual std::string description() const = 0;
  virtual int capacity() const = 0;
  /// 0 while the stock is full.
  virtual int64_t nextChargeAt() const = 0;

 private:
  // Private here, yet PopupCharge reaches it through the virtual call, both on activation and
  // after a reward. That is how the countdown moves on to the next charge once some stock is
  // spent.
  void Build() override {
    PopupCharge::Build();
    _remainCountText.set(fmt::format("{}/{}", std::max(stock(), 0), capacity()));
    _chargeTimer.setTime(nextChargeAt());
    if (nextChargeAt() == 0) return _chargeTimeText.set(Locale::get("COMMON.MAX"));
    _chargeTimer.tickOn();  // also when less than a second is left
    OnTickChargeTimer();
  }

  void OnTickChargeTimer() {
    _chargeTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _chargeTimer.end_time()));
  }

  /// A countdown may end half a second before the charge is there. It then looks again on the next tick.
  void OnCompleteChargeTimer() { nextChargeAt() == _chargeTimer.end_time() ? _chargeTimer.tickOn() : Build(); }

  ui::Text _descText = child("descText");
  ui::Text _remainCountText = child("remainCountText");
  ui::Text _chargeTimeText = child("chargeTimeText");
  RemainTimer _chargeTimer;
};

class PopupEngineCoreChargeMana final : public PopupTimedCharge {
 public:
  explicit PopupEngineCoreChargeMana(ui::Node root)
      : PopupTimedCharge(std::move(root), Target::Mana, Target::CoreMetal) {}

  void onCreate() override {
    PopupTimedCharge::onCreate();
    _metalCostText.set(ResultItemUtil::getAmountStr(Target::CoreMetal, rules()->charge_mana_metal_cost, true));
    // Goes through bind so that this button, too, is off while the stock is empty.
    bind(child("useMetalBtn"), {this, &PopupEngineCoreChargeMana::OnClickUseMetalBtn});
  }

 private:
  int stock() const override { return player()->GetCanChargeManaCount(); }
  int capacity() const override { return rules()->charge_mana_count; }
  int64_t nextChargeAt() const override { return player()->NextChargeManaAt(); }
  void charge(int count, bool isAdv) override { chargeMana(count, isAdv, false); }

  std::string description() const override {
    return Locale::getValue("ENGINE.MANA_SAFE_INFO", ZUtil::commaNotation(rules()->charge_mana_tick / 60),
                            ZUtil::commaNotation(static_cast<int>(rules()->charge_mana_multiply)),
                            ZUtil::commaNotation(capacity()));
  }

  void OnClickUseMetalBtn(int count) {
    if (player()->core_metal < rules()->charge_mana_metal_cost)
      return UIManager::playToast(Locale::get("SERVER_engine_core_lack_metal"));
    chargeMana(count, false, true);
  }

  void chargeMana(int count, bool isAdv, bool isUseMetal) {
    // The logic hands back a bare amount, which is wrapped as a list of one item to fit the
    // callback from showRewards.
    EngineCoreLogic::ChargeMana(count, isAdv, isUseMetal, [show = showRewards(isAdv)](BBNumber mana) {
      show({ResultItemUtil::MakeResultItem(Target::Mana, 0, mana)});
    });
  }

  ui::Text _metalCostText = child("useMetalBtn/costText");
};

class PopupEngineCoreChargeMetal final : public PopupTimedCharge {
 public:
  explicit PopupEngineCoreChargeMetal(ui::Node root)
      : PopupTimedCharge(std::move(root), Target::CoreMetal, Target::ChargeMetalTicket) {
    // Needs no bind, as it opens another popup and spends nothing. It therefore stays usable at an
    // empty stock.
    _ticketBtn.onClick([] { UIManager::show(Type::EngineCoreChargeMetalTicket); });
  }

 private:
  int stock() const override { return player()->GetCanChargeMetalCount(); }
  int capacity() const override { return rules()->charge_metal_count; }
  int64_t nextChargeAt() const override { return player()->NextChargeMetalAt(); }
  void charge(int count, bool isAdv) override { EngineCoreLogic::ChargeMetal(count, isAdv, showRewards(isAdv)); }

  std::string description() const override {
    return Locale::getValue("ENGINE.METAL_SAFE_INFO", rules()->charge_metal_tick / 60, capacity());
  }

  ui::Button _ticketBtn = child("ticketBtn");
};

// Has neither a countdown nor an ad, so it builds on PopupCharge directly. Its stock is the same
// ticket count that the currency shows.
class PopupEngineCoreChargeMetalTicket final : public PopupCharge {
 public:
  explicit PopupEngineCoreChargeMetalTicket(ui::Node root)
      : PopupCharge(std::move(root), Target::CoreMetal, Target::ChargeMetalTicket) {}

 private:
  int stock() const override { return player()->charge_metal_ticket; }
  // The flag is left unnamed because the one button bound for this popup passes false.
  void charge(int count, bool) override { EngineCoreLogic::UseChargeMetalTicket(count, showRewards(false)); }
};

// The && runs each add only if the one before it returned true, so a failed one leaves those after
// it unregistered.
const auto registered =
    UIMeta::popup<PopupEngineCoreChargeMana>(Type::EngineCoreChargeMana, "engine_core/PopupChargeMana").add() &&
    UIMeta::popup<PopupEngineCoreChargeMetal>(Type::EngineCoreChargeMetal, "engine_core/PopupChargeMetal").add() &&
    UIMeta::popup<PopupEngineCoreChargeMetalTicket>(Type::EngineCoreChargeMetalTicket, "engine_core/PopupChargeTicket")
        .add();

}  // namespace
