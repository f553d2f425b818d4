/*
 * Fills a popup with one slot per player buff and one panel for the pioneer bonus. The popup hands
 * each slot its buff id once, on creation, and rebuilds the slots and the panel through BuildSlot,
 * which is tied to the daily timer. A tap on a slot's ad button goes from the local checks to an
 * ad, then to the request, and ends in a rebuild of that slot. Slots keep only the id and read the
 * buff afresh from PlayerDataSet at each build.
 */
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/PlayerLogic.h"
#include "game/screens/Event.h"
#include "game/screens/Screens.h"
#include "game/services/AdsManager.h"
#include "util/Locale.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/voyage/PioneerTerms.h"
#include "view/widgets/CountdownText.h"

namespace {

using ZUtil::commaNotation;

class SlotPlayerBuff final : public ui::View {
 public:
  using View::View;

  void OnCreate(int buffId) {
    _playerBuffId = buffId;
    // Buff ids start at 1 and the looks at 0, so buff 1 takes look 0 and buff 4 look 3.
    _buffTypeSetting.active(buffId - 1);
    _advBtn.setActive(!isReturnBuff());
    _advBtn.onClick(this, &SlotPlayerBuff::OnClickAdvBtn);
  }

  void OnActivate() {
    BuildInfo();
    if (!isReturnBuff()) BuildAdv();
  }

 private:
  enum class Duration { Running, Ended, RunningReturnBuff };

  bool isReturnBuff() const { return _playerBuffId == PlayerBuffModel::RETURN_BASE_BUFF_ID; }
  Ref<PlayerBuff> playerBuff() const { return PlayerDataSet::GetPlayerBuff(_playerBuffId); }

  void BuildInfo() {
    _titleText.set(PlayerDataSet::GetBuffName(_playerBuffId));
    _descText.set(PlayerDataSet::GetBuffDesc(_playerBuffId));
    _durationType.active(isReturnBuff() ? Duration::RunningReturnBuff : Duration::Running);
    // Without a buff the end time is 0. The running look is set first, since the end callback
    // replaces it with the ended look and a dash, and would be overwritten in the other order if
    // it ran within this call.
    _durationText.countTo(playerBuff() ? playerBuff()->end_at : 0, [this] {
      _durationType.active(Duration::Ended);
      _durationText.text().set("-");
    });
  }

  void BuildAdv() {
    const auto buff = playerBuff();
    const int allowed = PlayerDataSet::GetPlayerBuffBaseModel(_playerBuffId)->adv_count;
    // Shows what is left, not what is used: 2 of 5 seen gives 3/5, and with no buff yet it is the
    // full 5/5.
    _advText.set(commaNotation(allowed - (buff ? buff->adv_count : 0)) + "/" + commaNotation(allowed));
    _advTimeText.countTo(buff ? buff->AdvRefreshAt() : 0);
  }

  void OnClickAdvBtn() {
    // Without a buff on record there is no count or cooldown to check, so the ad starts at once.
    if (const auto buff = playerBuff()) {
      if (buff->adv_count >= buff->BaseModel()->adv_count) return UIManager::refuseUntilLater("SERVER_lack_count");
      if (!TimeControl::nowIsAfter(buff->AdvRefreshAt())) return UIManager::refuseUntilLater("SERVER_ad_cooldown");
    }
    AdsManager::Show(AdsManager::AdType::Gacha, {this, &SlotPlayerBuff::GetPlayerBuff});
  }

  void GetPlayerBuff() { PlayerLogic::GetPlayerBuff(_playerBuffId, {this, &SlotPlayerBuff::AfterGetPlayerBuff}); }

  void AfterGetPlayerBuff() {
    OnActivate();
    UIManager::show(UI::Type::EventStamp, PopupEventStampScreen::MakeParam(false));
  }

  UITypeSetting _buffTypeSetting = root();
  UITypeSetting _durationType = child("durationText");
  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  ui::Button _advBtn = child("advBtn");
  ui::Text _advText = child("advBtn");
  CountdownText _durationText = child("durationText");
  CountdownText _advTimeText = child("advTimeText");
  int _playerBuffId = 0;
};

/// The bonus on the next return to base, which grows with time.
class SlotPioneerBuff final : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void OnCreate() override { _timer.tickCall = {this, &SlotPioneerBuff::BuildTimer}; }

  void OnActivate() override {
    constexpr auto content = ContentsModel::ContentsType::PioneerBuff;
    _descriptionText.set(Locale::getValue("PLAYER_BUFF.DESC_5", PioneerTerms::cap().toSimpleString(),
                                          PioneerTerms::perMinute().toSimpleString()));
    if (!ContentsDataSet::IsContentsUnlock(content)) return BuildInactive(ContentsDataSet::GetLockMessage(content));
    if (!PlayerDataSet::playerReturn()->isPioneerBuffExist()) {
      // The stage shown is 1500 below the best one and at least 1: a best of 4000 gives 2500, a
      // best of 1200 gives 1.
      const int stage = std::max(PlayerDataSet::player()->max_stage - StartBelowBestStage, 1);
      return BuildInactive(Locale::getValue("PLAYER_BUFF.DEACTIVATE_5", commaNotation(stage)));
    }
    _timer.setTime(TimeControl::getClientNextDayStartByGame());
    // Fills the texts now rather than at the first tick.
    BuildTimer();
  }

  void OnDeactivate() override { _timer.tickOff(); }

 private:
  enum class Look { Inactive, Growing, Capped };
  static constexpr int StartBelowBestStage = 1500;

  void BuildInactive(std::string_view condition) {
    // Stops a timer left from an earlier active build, whose next tick would draw over the
    // inactive look.
    _timer.tickOff();
    _uiTypeSetting.active(Look::Inactive);
    _conditionNtimeText.set(condition);
    _percentText.set("0%");
  }

  void BuildTimer() {
    const BBNumber bonus = PlayerDataSet::GetPioneerBuffBonus();
    // A bonus equal to the cap already counts as capped.
    _uiTypeSetting.active(bonus < PioneerTerms::cap() ? Look::Growing : Look::Capped);
    _conditionNtimeText.set(TimeControl::getSecondsToStr(PlayerDataSet::getPioneerBuffTime()));
    _percentText.set("+" + bonus.toSimpleString() + "%");
  }

  UITypeSetting _uiTypeSetting = root();
  ui::Text _conditionNtimeText = child("conditionNtimeText");
  ui::Text _percentText = child("percentText");
  ui::Text _descriptionText = child("descriptionText");
  RemainTimer _timer;
};

class PopupPlayerBuff final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    for (int i = 0; i < countOf(_buffSlots); ++i) _buffSlots[i]->OnCreate(i + 1);
    _slotPioneerBuff->OnCreate();
  }

  void onActivate(const Param&) override { follow({MM::Key::DailyTimerComplete}, &PopupPlayerBuff::BuildSlot); }

  void onDeactivate() override {
    UIBase::onDeactivate();
    // Stops the panel's timer, which would otherwise go on redrawing a closed popup.
    _slotPioneerBuff->OnDeactivate();
  }

  void BuildSlot() {
    for (const auto& slot : _buffSlots) slot->OnActivate();
    _slotPioneerBuff->OnActivate();
  }

  /// In the order of their ids.
  std::vector<ui::Nested<SlotPlayerBuff>> _buffSlots =
      children({"atkBuffSlot", "atkSpeedBuffSlot", "resourceBuffSlot", "returnBuffSlot"});
  ui::Nested<SlotPioneerBuff> _slotPioneerBuff = child("slotPioneerBuff");
};

const auto registered = UIMeta::popup<PopupPlayerBuff>(UI::Type::PlayerBuff, "stage/PopupPlayerBuff").add();

}  // namespace
