/*
 * Shows the player's four currencies and the voyage log button, which tells when idle rewards can
 * be claimed and when they are full. Change events rewrite the values, and gain events play a
 * direction on the matching currency. Two timers light the button's red dot and its full effect.
 * Their callbacks are set in onCreate, which has to come before BuildIdleReward arms them.
 */
#include "control/ui/UIMeta.h"
#include "game/data/engine/EngineCore.h"
#include "game/data_set/EngineCoreDataSet.h"
#include "game/data_set/IdleRewardDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Screens.h"
#include "game/screens/UIGuideManager.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using MM::Key;
using Target = ResultItem::Target;

/// Completes at once when the time has come.
void completeAt(RemainTimer& timer, int64_t time) {
  // The time is set before the check, and a time equal to now already counts as come. With a time
  // of 1600, a call at 1600 completes at once, while one at 1599 leaves it to the timer.
  timer.setTime(time);
  if (TimeControl::getCurrentServerTime() >= time) timer.completeCall();
}

/// The currency bar, with the button of the voyage log.
class UIEnumInfo final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    _manaInfo->OnCreate(Target::Mana, true);
    _metalInfo->OnCreate(Target::CoreMetal, true);
    _cashInfo->OnCreate(Target::Cash, true);
    _essenceInfo->OnCreate(Target::Essence, true);
    _voyageLogBtn.onClick([] { UIManager::enter(UI::Type::PopupIdleRewardBase); });
    UIGuideManager::markEntrance(_voyageLogBtn, UIManager::objectivesDoneAt(UI::Type::PopupIdleRewardBase));
    _canRewardTimer.completeCall = [this] { _voyageLogBtn.setRedDot(true); };
    _maxRewardTimer.completeCall = [this] { _idleRewardMaxRewardEff.setActive(true); };
  }

  void onActivate(const Param&) override {
    follow({Key::ChangeMana}, [this] { _manaInfo->BuildValue(PlayerDataSet::playerResource()->mana()); });
    follow({Key::ChangeCoreMetal},
           [this] { _metalInfo->BuildValue(EngineCoreDataSet::GetPlayerEngineCore()->core_metal); });
    follow({Key::ChangeCash}, [this] { _cashInfo->BuildValue(PlayerDataSet::playerCash()->totalCash()); });
    follow({Key::ChangeEssence}, [this] { _essenceInfo->BuildValue(PlayerDataSet::playerResource()->essence); });
    follow({Key::IdleRewardGetBase}, &UIEnumInfo::BuildIdleReward);
    // The type in get differs by currency: BBNumber for mana, int64_t for cash and int for
    // essence. Core metal has no gain event here and only gets its new value.
    listen(Key::PlusMana, [this](const MM::Args& gain) { _manaInfo->ActiveDirection(gain.get<BBNumber>()); });
    listen(Key::PlusCash, [this](const MM::Args& gain) { _cashInfo->ActiveDirection(gain.get<int64_t>()); });
    listen(Key::PlusEssence, [this](const MM::Args& gain) { _essenceInfo->ActiveDirection(gain.get<int>()); });
  }

  void BuildIdleReward() {
    // Both marks are cleared before the timers are armed, because completeAt may light them again
    // straight away. Clearing afterwards would wipe out a reward that is already due.
    _voyageLogBtn.setRedDot(false);
    _idleRewardMaxRewardEff.setActive(false);
    const int64_t claimedAt = IdleRewardDataSet::playerIdleRewardBase()->reward_at;
    // Both times count from the last claim. If that was at 1000, with a minimum of 600 and a
    // maximum of 7200, the dot lights at 1600 and the full effect at 8200.
    completeAt(_canRewardTimer, claimedAt + IdleRewardDataSet::GetConstModel()->base_min_limit_time);
    completeAt(_maxRewardTimer, claimedAt + IdleRewardDataSet::MaxRewardTime());
  }

  ui::Button _voyageLogBtn = child("voyageLogBtn");
  ui::Node _idleRewardMaxRewardEff = child("maxRewardEff");
  ui::Nested<UIObjEnum> _manaInfo = child("manaInfo");
  ui::Nested<UIObjEnum> _metalInfo = child("metalInfo");
  ui::Nested<UIObjEnum> _cashInfo = child("cashInfo");
  ui::Nested<UIObjEnum> _essenceInfo = child("essenceInfo");
  RemainTimer _canRewardTimer;
  RemainTimer _maxRewardTimer;
};

const auto registered = UIMeta::screen<UIEnumInfo>(UI::Type::EnumInfo, "home/UIEnumInfo", UI::Layer::UserInfo)
                            .back(UI::BackType::None)
                            .add();

}  // namespace
