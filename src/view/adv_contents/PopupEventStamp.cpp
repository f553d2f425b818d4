/*
 * Shows how far the stamp card is filled and hands out its reward. On activation `BuildStamp`
 * reads the card and the player's count, puts every place in its resting look, and leaves two
 * results for the other methods: `_canReward`, which decides texts and clicks, and
 * `_animatedStamp`, which `AfterActivate` plays. With `is_view` false the popup also presses the
 * newest stamp, shows a toast, and calls `ShowInducePopupAdRemover` when it closes. A claim goes
 * through `AdvContentsLogic`, whose callback rebuilds the card and opens the reward list.
 */
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIDirection.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/logic/AdvContentsLogic.h"
#include "game/logic/InAppLogic.h"
#include "game/screens/Event.h"
#include "game/screens/RewardList.h"
#include "util/Locale.h"
#include "view/reward/SlotResultReward.h"

namespace {

constexpr int PerGroup = 5;

/// The place of one stamp of the card, which stays while its stamp comes and goes.
class SlotStamp final : public ui::View {
 public:
  using View::View;

  void PlayStamp() const {
    _stamp.setActive(true);
    // `BuildStamp` has already brought this animation to its end through `ShowStamp`, so it has to
    // go back to the start before it plays.
    _anim.rewind();
    _anim.play();
  }
  void ShowStamp() const {
    _stamp.setActive(true);
    _anim.complete();
  }
  void HideStamp() const { _stamp.setActive(false); }

 private:
  ui::Node _stamp = child("stamp");
  UIDirection _anim = child("stampAnim");
};

/// The card of stamps that rewarded ads earn, and its reward once it is full.
class PopupEventStamp final : public UIBase, public PopupEventStampScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // `_canReward` is read at the click, so the same area claims while the card is full and closes
    // the popup after the claim has emptied it.
    _dimBtn.onClick(this, [this] { _canReward ? OnClickRewardBtn() : onBack(); });
    _rewardBtn.onClick(this, &PopupEventStamp::OnClickRewardBtn);
    for (const auto& stamp : _stamps) stamp->HideStamp();
  }

  void onActivate(const Param& param) override {
    _isView = param.get("is_view", true);
    if (const auto card = AdvContentsDataSet::GetStampConstModel())
      _rewardSlot->BuildInfo(card->rewardType, card->reward_id, card->rewardAmount);
    // Has to come before the toast, which picks its text by the `_canReward` set here.
    BuildStamp(!_isView);
    if (!_isView) UIManager::playToast(Locale::get(_canReward ? "STAMP.TOAST_COMPLETE" : "STAMP.TOAST_STAMP"));
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // A hidden screen plays nothing: the newest stamp is pressed once the card is in sight.
    if (_animatedStamp >= 0) _stamps[_animatedStamp]->PlayStamp();
    // The stamp that fills the card is still pressed, but without this sound.
    if (_animatedStamp >= 0 && !_canReward)
      SoundManager::playRealSound(SoundManager::SoundType::Effect, "effect_stamp");
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    if (!_isView) InAppLogic::ShowInducePopupAdRemover();
  }

 private:
  /// With `animate`, the newest stamp is marked to be pressed.
  void BuildStamp(bool animate) {
    const auto adv = AdvContentsDataSet::playerAdv();
    const auto card = AdvContentsDataSet::GetStampConstModel();
    const int count = adv ? adv->stamp_count : 0;
    // The card is full at its own size, whatever the number of places that the layout has for it; one without a size
    // is never full.
    const int size = card ? card->max_reward_count : 0;
    _canReward = size > 0 && count >= size;
    _animatedStamp = -1;
    _speechText.set(Locale::get(_canReward ? "STAMP.TEXT_1" : "STAMP.TEXT_0"));
    // A full card shows each place stamped, even places beyond its size. The one to press is still
    // the last by size: size 8 with 10 places gives index 7, size 12 with 10 places gives index 9.
    if (_canReward) {
      for (int k = 1; k <= countOf(_stamps); ++k) _stamps[k - 1]->ShowStamp();
      if (animate) _animatedStamp = std::min(size, countOf(_stamps)) - 1;
      for (const auto& group : _groups) group.active(2);
    } else {
      const int newest = adv ? adv->GetShowStampCount() : 0;
      for (int k = 1; k <= countOf(_stamps); ++k) {
        const bool isStamped = k <= count;
        isStamped ? _stamps[k - 1]->ShowStamp() : _stamps[k - 1]->HideStamp();
        // `newest` comes from the player's data, not from `count`; when it is 0 or lies beyond the
        // stamped places, nothing is marked.
        if (isStamped && animate && k == newest) _animatedStamp = k - 1;
        // A group's look is settled at its last place. With 7 stamps, place 5 is stamped and gives
        // group 0 look 2, while place 10 is not and gives group 1 look 1.
        if (k % PerGroup == 0 && k / PerGroup - 1 < countOf(_groups))
          _groups[k / PerGroup - 1].active(isStamped ? 2 : 1);
      }
    }
    _rewardEffect.setActive(_canReward);
    _closeText.set(Locale::get(_canReward ? "STAMP.TOUCH_TO_REWARD" : "STAMP.TOUCH_TO_CLOSE"));
  }

  void OnClickRewardBtn() {
    if (!_canReward) return UIManager::playToast(Locale::get("SERVER_raid_cannot_get_reward"));
    AdvContentsLogic::getStampReward({this, [this](const RefList<ResultItem>& rewards) {
                                        // Reads the card again without a mark, since
                                        // `AfterActivate` is the only place that plays one.
                                        BuildStamp(false);
                                        if (!_isView) UIManager::playToast(Locale::get("STAMP.TOAST_AFTER_REWARD"));
                                        UIManager::show(UI::Type::RewardList,
                                                        PopupRewardListScreen::MakeParam(rewards));
                                      }});
  }

  ui::Button _dimBtn = child("dimBtn");
  ui::Button _rewardBtn = child("rewardBtn");
  ui::Nested<SlotResultReward> _rewardSlot = child("rewardBtn/rewardSlot");
  ui::Node _rewardEffect = child("rewardEffect");
  ui::Text _speechText = child("speechText");
  ui::Text _closeText = child("closeText");
  std::vector<UITypeSetting> _groups = childrenOf("groups");
  std::vector<ui::Nested<SlotStamp>> _stamps = childrenOf("stamps");
  bool _isView = true;
  bool _canReward = false;
  // An index into `_stamps`, or -1 when no stamp is to be pressed.
  int _animatedStamp = -1;
};

const auto registered = UIMeta::popup<PopupEventStamp>(UI::Type::EventStamp, "adv_contents/PopupEventStamp")
                            .sample([] { return PopupEventStampScreen::MakeParam(true); })
                            .add();

}  // namespace
