/*
 * Lets the player spin a prize wheel, first with the free spins and then with spins paid by
 * watching an ad. A click leads, straight or through the ad, to `AdvContentsLogic::FortuneWheel`;
 * its reply goes to `AfterSpin`, which stores the prize and turns the wheel, and `AfterDirection`
 * then opens the reward list. `BuildConfirmBtn` derives the button's look and the spin type from
 * the player's counts, and the countdown listeners go by that look. While the wheel turns,
 * `_isDirection` blocks going back and `_spinVeil` blocks touches.
 */
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIRouletteWheel.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/logic/AdvContentsLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "game/services/AdsManager.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace {

using WheelType = AdvContentsDataSet::FortuneWheelType;

// The looks of the confirm button: a free spin, an ad spin that is ready, an ad spin still on
// cooldown, and no spin left until the daily reset.
NAMED_ENUM(ConfirmType, Free, CanAdv, CannotAdv, CannotAll);

/// One sector of the wheel.
class SlotFortuneWheelReward final : public ui::View {
 public:
  using View::View;

  void OnActivate(ResultItem::Target type, BBNumber value) {
    RewardType = type;
    RewardValue = value;
    _image.set(ResultItemUtil::getResultItemSprite(type, 0));
    _amountText.set(ResultItemUtil::getAmountStr(type, value));
  }

  // Kept beside the picture and the text so that `prizeSector` can match the server's prize
  // against this sector.
  ResultItem::Target RewardType = ResultItem::Target::None;
  BBNumber RewardValue;

 private:
  ui::Image _image = child("iconImage");
  ui::Text _amountText = child("amountText");
};

Ref<PlayerFortuneWheel> wheel() { return AdvContentsDataSet::playerFortuneWheel(); }

/// Free spins and ad spins of the day; a spin comes to rest on the prize that the server chose.
class PopupFortuneWheel final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &PopupFortuneWheel::OnClickConfirmBtn);
  }

  void onActivate(const Param&) override {
    _isDirection = false;
    const auto rules = AdvContentsDataSet::GetConstModel();
    const auto rows = AdvContentsDataSet::GetFortuneWheelRewardModelList(rules ? rules->fortune_wheel_id : 0);
    for (int i = 0; i < countOf(_rewardSlotList); ++i) {
      // Sectors without a reward row are hidden, so a shorter list leaves gaps in the wheel
      // instead of old prizes.
      _rewardSlotList[i]->setActive(i < countOf(rows));
      if (i < countOf(rows)) _rewardSlotList[i]->OnActivate(rows[i]->rewardType, rows[i]->rewardAmount);
    }
    BuildConfirmBtn();
    // Both ticks write to the same text, so each first checks that its own countdown is the one on
    // show; otherwise they would overwrite each other.
    listen(MM::Key::FortuneWheelTickRefresh, [this] {
      if (showsDailyTime()) _advRefreshAtText.set(timeLeft(TimeControl::TimeStrType::HH_mm_ss, wheel()->refresh_at));
    });
    listen(MM::Key::FortuneWheelTickAdvRefresh, [this] {
      if (!showsDailyTime()) _advRefreshAtText.set(timeLeft(TimeControl::TimeStrType::mm_ss, wheel()->adv_refresh_at));
    });
    listen(MM::Key::FortuneWheelCompleteRefresh, [this] {
      // The wheel's data is renewed before the button, which takes its counts from it.
      wheel()->Refresh();
      BuildConfirmBtn();
    });
    listen(MM::Key::FortuneWheelCompleteAdvRefresh, &PopupFortuneWheel::BuildConfirmBtn);
  }

  void onBack() override {
    if (!_isDirection) UIBase::onBack();
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Lets go of the touch guard if the popup closes before the wheel has come to rest;
    // `AfterDirection` would otherwise be the only place that frees it.
    _spinVeil.reset();
  }

 private:
  static std::string timeLeft(TimeControl::TimeStrType type, int64_t end) {
    return TimeControl::getRemainTimeStr(type, end);
  }

  /// The one countdown text shows the daily reset once no spin is left, else the ad cooldown.
  bool showsDailyTime() const { return _look == ConfirmType::CannotAll; }

  void BuildConfirmBtn() {
    const auto player = wheel();
    const int free = player ? player->GetRemainFreeCount() : 0;
    // A negative count is raised to 0, so that the test for 0 below catches it and no negative
    // number is shown.
    const int ads = player ? std::max(player->GetRemainAdvCount(), 0) : 0;
    if (free > 0) {
      _currentType = WheelType::Free;
      _countText.set(Locale::getValue("FORTUNE.FREE_TRIAL", ZUtil::commaNotation(free)));
      _look = ConfirmType::Free;
    } else {
      _currentType = WheelType::Adv;
      _countText.set(Locale::getValue("FORTUNE.AD_TRIAL", ZUtil::commaNotation(ads)));
      if (ads == 0) {
        _look = ConfirmType::CannotAll;
        _advRefreshAtText.set(timeLeft(TimeControl::TimeStrType::HH_mm_ss, player ? player->refresh_at : 0));
      } else if (!player || TimeControl::getRemainTime(player->adv_refresh_at) < 1) {
        _look = ConfirmType::CanAdv;
      } else {
        _look = ConfirmType::CannotAdv;
        _advRefreshAtText.set(timeLeft(TimeControl::TimeStrType::mm_ss, player->adv_refresh_at));
      }
    }
    _confirmType.active(_look);
  }

  void OnClickConfirmBtn() {
    const auto player = wheel();
    if (!player || player->GetRemainTotalCount() <= 0) return UIManager::refuseUntilLater("SERVER_lack_count");
    // Uses the same one-second limit as `BuildConfirmBtn`, so a click agrees with the look of the
    // button.
    if (_currentType == WheelType::Adv && TimeControl::getRemainTime(player->adv_refresh_at) >= 1)
      return UIManager::refuseUntilLater("SERVER_ad_cooldown");
    const Callback<Ref<ResultItem>> after{this, &PopupFortuneWheel::AfterSpin};
    const WheelType type = _currentType;
    if (player->GetRemainFreeCount() > 0) {
      _isAdv = false;
      return AdvContentsLogic::FortuneWheel(type, after);
    }
    _isAdv = true;
    // The ad's callback holds copies of the type and of `after`, so a `BuildConfirmBtn` that runs
    // during the ad can't change which spin is asked for.
    AdsManager::Show(AdsManager::AdType::Gacha, [type, after] { AdvContentsLogic::FortuneWheel(type, after); });
  }

  void AfterSpin(const Ref<ResultItem>& reward) {
    // Stored before the wheel starts, because `prizeSector` reads it, and kept for the reward list
    // at the end.
    _reward = reward;
    WheelDirection();
    MM::pub(MM::Key::FortuneWheelChange);
  }

  void WheelDirection() {
    _isDirection = true;
    SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_fortunewheel");
    _spinVeil = LoadingManager::holdTransparent();
    _wheel.Spin(prizeSector(), {this, &PopupFortuneWheel::AfterDirection});
  }

  /// The last sector that holds the prize; none, and the wheel rests at the top.
  int prizeSector() const {
    int sector = -1;
    for (int i = 0; i < countOf(_rewardSlotList); ++i) {
      const auto& slot = *_rewardSlotList[i];
      if (_reward && slot.RewardType == _reward->target && slot.RewardValue == BBNumber(_reward->amount)) sector = i;
    }
    return sector;
  }

  void AfterDirection() {
    // Moved into a local, the touch guard lasts until this method returns, when the reward list is
    // up and the button shows the new counts.
    const auto veil = std::move(_spinVeil);
    if (_reward)
      UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(_reward, {}, {}, false, _isAdv));
    BuildConfirmBtn();
    _isDirection = false;
  }

  ui::Text _countText = child("countText");
  ui::Button _confirmBtn = child("confirmBtn");
  UITypeSetting _confirmType = child("confirmBtn");
  ui::Text _advRefreshAtText = child("advRefreshAtText");
  /// Four turns of half a second, then two seconds' stop.
  UIRouletteWheel _wheel{child("wheel"), {.turnSeconds = 0.5, .turns = 4, .stopSeconds = 2}};
  std::vector<ui::Nested<SlotFortuneWheelReward>> _rewardSlotList = childrenOf("wheel/sectors");
  WheelType _currentType = WheelType::Free;
  ConfirmType _look = ConfirmType::Free;
  Ref<ResultItem> _reward;
  // Whether the last spin was paid with an ad; handed on to the reward list.
  bool _isAdv = false;
  bool _isDirection = false;
  /// The touch guard while the wheel turns.
  std::shared_ptr<const void> _spinVeil;
};

const auto registered =
    UIMeta::popup<PopupFortuneWheel>(UI::Type::FortuneWheel, "adv_contents/PopupFortuneWheel").add();

}  // namespace
