/*
 * Builds three popups around idle earnings: one measures the time since the last claim, one offers
 * a fixed span for an advert or an item, and one reports an absence. The first two share
 * IdleRewardPreview, which turns seconds into amounts at the player's current level, and
 * showClaimed, which opens the reward list. Their buttons send requests through IdleRewardLogic,
 * and the list is opened from the completion callbacks. The absence popup sends no request: it
 * reads the offline data, and closing it resets that data. The constant at the end registers all
 * three with UIMeta.
 */
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/IdleRewardLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/MultiPay.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "game/services/AdsManager.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/CountdownText.h"

namespace {

using IdleRewardDataSet::GetConstModel;
using IdleRewardDataSet::playerIdleRewardBase;
using Target = ResultItem::Target;
using UI::Type;
using ZUtil::commaNotation;

std::string timeText(int64_t seconds, bool isMax) {
  return TimeControl::getSecondsToStr(seconds) + (isMax ? " " + Locale::get("COMMON.MAX") : "");
}

// Reads BaseRewardList at the moment of the call, so it belongs in the completion callback of a
// claim and not beside the request.
void showClaimed(bool isAdv) {
  UIManager::show(Type::RewardList,
                  PopupRewardListScreen::MakeParam(IdleRewardDataSet::BaseRewardList(), {}, {}, false, isAdv));
}

/// What so many seconds of voyage earn.
class IdleRewardPreview final : public ui::View {
 public:
  using View::View;

  // Takes a length of time, not a moment. The level is read anew on each call, so a later call
  // picks up a level gained in between.
  void Build(int64_t seconds) {
    const auto reward = IdleRewardDataSet::CalculateIdleRewardBase(seconds, PlayerDataSet::player()->level, true);
    _manaSlot->BuildInfo(Target::Mana, 0, reward.mana);
    _magiciteSlot->BuildInfo(Target::Magicite, 0, reward.magicite);
    _essenceSlot->BuildInfo(Target::Essence, 0, reward.essence);
  }

 private:
  ui::Nested<SlotResultRewardBtn> _manaSlot = child("manaSlot");
  ui::Nested<SlotResultRewardBtn> _magiciteSlot = child("magiciteSlot");
  ui::Nested<SlotResultRewardBtn> _essenceSlot = child("essenceSlot");
};

/// The voyage log.
class PopupIdleRewardBase final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    _getNowBtn.onClick([] { UIManager::show(Type::PopupIdleRewardBaseGetNow); });
    _getBtn.onClick(this, &PopupIdleRewardBase::OnClickGetBtn);
    UIGuideManager::mark(_getNowBtn, {MissionModel::Objective::IdleRewardGenerate});
    UIGuideManager::mark(_getBtn, {MissionModel::Objective::IdleRewardClaim, MissionModel::Objective::VoyageLogReward});
  }

  // The level is written once per activation, while the bar, the preview and the claim button are
  // redrawn by BuildTimer, which is reached only through the two followed keys.
  void onActivate(const Param&) override {
    _levelText.set(Locale::getValue("COMMON.CAPTAIN_LEVEL", commaNotation(PlayerDataSet::player()->level)));
    follow({MM::Key::DailyTimerTick, MM::Key::IdleRewardGetBase}, &PopupIdleRewardBase::BuildTimer);
  }

  // Seconds since the last claim, held between 0 and the maximum. With a maximum of 36000, 40000
  // elapsed seconds count as 36000, and a server time 5 seconds before reward_at counts as 0.
  static int64_t rewardTime() {
    const int64_t elapsed = TimeControl::getCurrentServerTime() - playerIdleRewardBase()->reward_at;
    return std::clamp<int64_t>(elapsed, 0, IdleRewardDataSet::MaxRewardTime());
  }

  static bool canClaim() { return rewardTime() >= GetConstModel()->base_min_limit_time; }

  void BuildTimer() {
    const int64_t maximum = IdleRewardDataSet::MaxRewardTime();
    _timeBar.setRange(0, static_cast<float>(maximum));
    _timeBar.set(static_cast<float>(rewardTime()));
    // The equality can hold because rewardTime clamps to this same maximum, so the full mark stays
    // on however long the player waits.
    _timeBar.setText(timeText(rewardTime(), rewardTime() == maximum));
    _preview->Build(rewardTime());
    _getBtn.EnableSettingActive(canClaim());
  }

  void OnClickGetBtn() {
    // The limit is tested again against the clock at the click, since the button's state dates
    // from the last BuildTimer.
    if (!canClaim()) return UIManager::refuseUntilLater("SERVER_idle_reward_min_limit_time");
    IdleRewardLogic::BaseReward([] {
      showClaimed(false);
      // Publishing the key runs BuildTimer through follow, so the bar and preview are redrawn
      // after the claim without waiting for DailyTimerTick.
      MM::pub(MM::Key::IdleRewardGetBase);
    });
  }

  ui::Text _levelText = child("levelText");
  ui::Slider _timeBar = child("timeText");
  ui::Nested<IdleRewardPreview> _preview = child("preview");
  ui::Button _getNowBtn = child("getNowBtn");
  UIButtonUtil _getBtn = child("getBtn");
};

// Offers a fixed span of voyage earnings in two ways, by watching an advert or by spending
// IdleReward2H items. Each way has its own request and its own completion method, which refreshes
// the count it changed before the rewards are shown.
class PopupIdleRewardBaseGetNow final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  using Self = PopupIdleRewardBaseGetNow;

  void onCreate() override {
    UIBase::onCreate();
    _advGetBtn.onClick(this, &Self::OnClickAdvGetBtn);
    _getBtn.onClick(this, &Self::OnClickGetBtn);
    UIGuideManager::mark(_getBtn, {MissionModel::Objective::IdleRewardGenerate});
  }

  void onActivate(const Param&) override {
    // The span comes from the constants and not from the clock, so one build per activation is
    // enough.
    _preview->Build(GetConstModel()->base_adv_time);
    follow({MM::Key::DailyTimerComplete}, &Self::BuildAdvCount);
    BuildIdleRewardTwoHour();
  }

  // Adverts still to be watched. With a base_adv_count of 3 and an adv_count of 1 this gives 2,
  // which BuildAdvCount shows as 2/3.
  static int adsLeft() { return GetConstModel()->base_adv_count - playerIdleRewardBase()->adv_count; }

  void BuildAdvCount() {
    _advCountText.set(commaNotation(adsLeft()) + "/" + commaNotation(GetConstModel()->base_adv_count));
    // A refresh time that has already passed leaves this text empty at once, because countTo then
    // completes immediately.
    _advTickText.countTo(playerIdleRewardBase()->adv_refresh_tick_at);
  }

  void BuildIdleRewardTwoHour() {
    _itemCountText.set(
        ResultItemUtil::getAmountStr(Target::IdleReward2H, playerIdleRewardBase()->two_hours_item_count, true));
  }

  // The remaining count is tested before the cooldown, so a player who is held back by both is
  // told about the count. The reward request sits in the callback given to AdsManager::Show and is
  // not sent by the click itself.
  void OnClickAdvGetBtn() {
    if (adsLeft() < 1) return UIManager::refuseUntilLater("SERVER_lack_idle_reward_count");
    if (TimeControl::nowIsBefore(playerIdleRewardBase()->adv_refresh_tick_at))
      return UIManager::refuseUntilLater("SERVER_ad_cooldown");
    AdsManager::Show(AdsManager::AdType::Gacha,
                     {this, [this] { IdleRewardLogic::BaseRewardAdv({this, &Self::AfterAdv}); }});
  }

  void AfterAdv() {
    BuildAdvCount();
    showClaimed(true);
  }

  void OnClickGetBtn() {
    constexpr auto item = Target::IdleReward2H;
    const int owned = playerIdleRewardBase()->two_hours_item_count;
    // Stopping here when nothing is owned keeps the amounts handed to MultiPay at 1 or more.
    if (owned < 1) return UIManager::playToast(Locale::get("SERVER_lack_count"));
    // Nothing is spent by opening MultiPay: the request goes out when it calls this with a count,
    // and AfterItem runs on completion.
    const Callback<int> use(this,
                            [this](int count) { IdleRewardLogic::BaseRewardItem(count, {this, &Self::AfterItem}); });
    auto param =
        PopupMultiPayScreen::MakeParam(item, Target::None, owned, 1, owned, Locale::get("VOYAGE.QUICK_EARNING"),
                                       ResultItemUtil::GetDesc(item, 0), ResultItemUtil::GetName(item, 0), use);
    // The objective that marks _getBtn is passed on, so MultiPay carries the same guide goal as
    // the button that led to it.
    param.set(PopupMultiPayScreen::GuideGoals, std::vector{MissionModel::Objective::IdleRewardGenerate});
    UIManager::show(Type::MultiPay, std::move(param));
  }

  // MultiPay was opened with the old item count, so it is closed before the reward list appears.
  void AfterItem() {
    BuildIdleRewardTwoHour();
    UIManager::hide(Type::MultiPay);
    showClaimed(false);
  }

  ui::Nested<IdleRewardPreview> _preview = child("preview");
  ui::Text _itemCountText = child("itemCountText");
  ui::Text _advCountText = child("advCountText");
  CountdownText _advTickText{child("advTickText"), CountdownText::Format::mm_ss};
  ui::Button _advGetBtn = child("advGetBtn");
  ui::Button _getBtn = child("getBtn");
};

/// Reports what the player's absence has earned. One of the start-of-play popups.
class PopupIdleRewardOffline final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    // A pointer to a virtual method still dispatches to the override, so confirming also runs the
    // reset in onBack below.
    _confirmBtn.onClick(this, &UIBase::onBack);
  }

  void onActivate(const Param& param) override {
    // The gallery's sample takes precedence when the parameter holds one; otherwise the recorded
    // absence is shown.
    const auto reward = param.get("sample", IdleRewardDataSet::offlineRewardData());
    _timeText.set(timeText(reward->offline_time, reward->offline_time == GetConstModel()->offline_max_time));
    _manaSlot->BuildInfo(Target::Mana, 0, reward->mana_reward);
    _beforeStageText.set(commaNotation(reward->before_stage));
    _afterStageText.set(commaNotation(reward->stage_reward));
  }

  // The offline data must last while the popup is open, so it is reset only on closing, and before
  // eventUpdateCheck so that the check runs with the reset already done.
  void onBack() override {
    UIBase::onBack();
    IdleRewardDataSet::InitOfflineRewardData();
    UIManager::eventUpdateCheck();
  }

  ui::Text _timeText = child("timeText");
  ui::Text _beforeStageText = child("stages/valueText");
  ui::Text _afterStageText = child("stages/nextText");
  ui::Nested<SlotResultRewardBtn> _manaSlot = child("manaSlot");
  ui::Button _confirmBtn = child("confirmBtn");
};

// The absence equals offline_max_time exactly, so the sample also shows the full mark beside the
// time.
Param sampleAbsence() {
  const auto reward = makeRef<OfflineRewardData>();
  reward->offline_time = GetConstModel()->offline_max_time;
  reward->before_stage = 980;
  reward->stage_reward = 1040;
  reward->mana_reward = 1'250'000;
  return {{"sample", reward}};
}

// The && chain registers in order while statics are initialised, and an add() that yields false
// stops those after it.
const auto registered =
    UIMeta::popup<PopupIdleRewardBase>(Type::PopupIdleRewardBase, "voyage/PopupIdleRewardBase").add() &&
    UIMeta::popup<PopupIdleRewardBaseGetNow>(Type::PopupIdleRewardBaseGetNow, "voyage/PopupIdleRewardBaseGetNow")
        .add() &&
    UIMeta::popup<PopupIdleRewardOffline>(Type::PopupIdleRewardOffline, "voyage/PopupIdleRewardOffline")
        .sample(sampleAbsence)
        .add();

}  // namespace
