/*
 * Two popups that ask how many to spend share one base: a slider picks the count, the texts follow
 * it, and Confirm hands the count to a callback taken from the parameters. Activation fills the
 * popup's own widgets and then calls `offer`, which sets the slider's range and draws the first
 * count. The base gets its price text from the subclass through `priceOf`, so whatever `priceOf`
 * reads has to be set before `offer` runs. Both popups register themselves with UIMeta during
 * static initialisation.
 */
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UICountSliderUtil.h"
#include "game/data/event/EventDungeonModel.h"
#include "game/data/player/PlayerResource.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/MultiPay.h"
#include "game/screens/UIGuideManager.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using Target = ResultItem::Target;

/// Asks for a count and hands it to its caller, who checks the balance and sends the request.
class CountPopup : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _slider->Init({this, &CountPopup::BuildCount});
    // The pointer names a virtual method, so a click runs the subclass's override where there is
    // one.
    _confirmBtn.onClick(this, &CountPopup::OnClickConfirmBtn);
  }

 protected:
  // The text for `count` together, not for one. It is called on each redraw, so it has to work
  // from fields that are already set.
  virtual std::string priceOf(int count) const = 0;
  // Passes on the count and leaves the popup open; closing it is up to the callback or an
  // override.
  virtual void OnClickConfirmBtn() { _confirmCb(_slider->CurrentValue()); }

  // Comes last in a subclass's `onActivate`, since it ends by drawing the price. The callback is
  // replaced on each call, so a popup that is opened again answers its latest caller.
  void offer(const Param& param, int maxCount, int startCount, engine::Sprite icon) {
    _confirmCb = param.get<Callback<int>>("confirm_cb");
    // The popup serves many callers: the guide points at its Confirm only for those whose goal the count meets.
    UIGuideManager::mark(_confirmBtn,
                         param.get(PopupMultiPayScreen::GuideGoals, std::vector<MissionModel::Objective>{}));
    // `BuildCount` prints this limit and reads the slider, so both are set before it is called.
    _maxCount = maxCount;
    _countIcon.set(icon);
    // An empty sprite means there is nothing to picture, and the icon is hidden rather than left
    // blank.
    _countIcon.setActive(bool(icon));
    _slider->SetValue(1, maxCount, startCount);
    BuildCount();
  }

 private:
  // With 3 chosen out of 20 the count reads "3 / 20" and the cost is `priceOf(3)`. The count is
  // read back from the slider, which holds the only copy of it.
  void BuildCount() const {
    const int count = _slider->CurrentValue();
    _countText.set(ZUtil::commaNotation(count) + " / " + ZUtil::commaNotation(_maxCount));
    _costText.set(priceOf(count));
  }

  ui::Nested<UICountSliderUtil> _slider = child("countSlider");
  ui::Image _countIcon = child("countIcon");
  ui::Text _countText = child("countText");
  ui::Text _costText = child("costText");
  ui::Button _confirmBtn = child("confirmBtn");
  Callback<int> _confirmCb;
  int _maxCount = 0;
};

class PopupMultiPay final : public CountPopup, public PopupMultiPayScreen {
 public:
  using CountPopup::CountPopup;

  void onCreate() override {
    CountPopup::onCreate();
    _remainTimer.setTickCallback({this, &PopupMultiPay::BuildRemainTime});
    // Running out hides the remaining time and nothing else: the popup stays open and Confirm
    // keeps working.
    _remainTimer.setCompleteCallback({this, [this] { _remainTimeObj.setActive(false); }});
  }

  void onActivate(const Param& param) override {
    // `priceOf` needs the currency and the unit cost, so they are stored ahead of the call to
    // `offer`.
    _useType = param.get<Target>("use_type");
    _cost = param.get<int>("cost");
    _titleText.set(param.get<std::string>("title"));
    _descText.set(param.get<std::string>("desc"));
    _enumText.set(param.get<std::string>("enum_text"));
    _currentIcon.set(ResultItemUtil::getResultItemSmallSprite(_useType));
    // The balance is only displayed. The slider's end comes from `max_count`, which the caller has
    // to work out.
    _currentText.set(ZUtil::commaNotation(param.get<int>("current_value")));

    const auto getType = param.get<Target>("get_type");
    const int maxCount = param.get<int>("max_count");
    offer(param, maxCount, 1,
          getType == Target::None ? engine::Sprite() : ResultItemUtil::getResultItemSmallSprite(getType));
    BuildTimer(param.get<int64_t>("end_at"));
  }

  // Stops the countdown, so that a closed popup does not go on rewriting its text.
  void onDeactivate() override {
    CountPopup::onDeactivate();
    _remainTimer.tickOff();
  }

 private:
  // `_cost` is 64 bits wide, so the product is too: 50,000,000 for each of 100 makes
  // 5,000,000,000, which an int could not hold.
  std::string priceOf(int count) const override { return ResultItemUtil::getAmountStr(_useType, _cost * count, true); }

  // An `endAt` of 0 or less means no deadline. That and a deadline already past both hide the row
  // and leave the timer unset.
  void BuildTimer(int64_t endAt) {
    const bool isRunning = endAt >= 1 && !TimeControl::nowIsAfter(endAt);
    _remainTimeObj.setActive(isRunning);
    if (!isRunning) return;
    _endAt = endAt;
    _remainTimer.setTime(endAt);
    // Fills the text at once instead of leaving it blank or stale until the first tick. It reads
    // `_endAt`, which is why that is stored first.
    BuildRemainTime();
  }

  void BuildRemainTime() const {
    _remainTimeText.set(TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, _endAt));
  }

  ui::Text _titleText = child("titleText");
  ui::Text _descText = child("descText");
  ui::Text _enumText = child("enumText");
  ui::Image _currentIcon = child("currentObj/iconImage");
  ui::Text _currentText = child("currentObj/valueText");
  ui::Node _remainTimeObj = child("remainTimeObj");
  ui::Text _remainTimeText = child("remainTimeText");
  Target _useType = Target::None;
  int64_t _cost = 0;
  int64_t _endAt = 0;
  RemainTimer _remainTimer;
};

/// How many tickets to spend on a sweep of the dungeon event.
class PopupMultiPayEventDungeon final : public CountPopup, public PopupMultiPayEventDungeonScreen {
 public:
  using CountPopup::CountPopup;

  // One ticket pays for one sweep, so the number of tickets held is both the balance shown and the
  // slider's end. `_eventId` is set before `offer`, as `priceOf` uses it.
  void onActivate(const Param& param) override {
    const int tickets = EventDataSet::playerEventDungeon()->dungeon_ticket;
    _eventId = EventDataSet::getNowDungeonModel()->id;
    _objEnum->OnCreate(Ticket, _eventId);
    _objEnum->BuildValue(tickets);
    offer(param, tickets, 1, ResultItemUtil::getResultItemSmallSprite(Ticket, _eventId));
  }

 private:
  static constexpr auto Ticket = Target::DungeonEventTicket;

  std::string priceOf(int count) const override { return ResultItemUtil::getAmountStr(Ticket, _eventId, count, true); }

  // Hides the popup before the callback runs, so anything the callback opens does not have to deal
  // with it. The base reads the slider after the hide, so the count has to survive it.
  void OnClickConfirmBtn() override {
    UIManager::hide(this);
    CountPopup::OnClickConfirmBtn();
  }

  ui::Nested<UIObjEnum> _objEnum = child("objEnum");
  int _eventId = 0;
};

Param sample() {
  return PopupMultiPay::MakeParam(Target::Cash, Target::FlyTicket, PlayerDataSet::playerCash()->totalCash(), 50, 5,
                                  ResultItemUtil::GetName(Target::FlyTicket, 0),
                                  ResultItemUtil::GetDesc(Target::FlyTicket, 0), Locale::get("PAY.BALANCE"), {},
                                  TimeControl::getServerNextDayStartByGame());
}

// Nothing needs to read this array: its initialisers do the registering.
const bool registered[] = {
    UIMeta::popup<PopupMultiPay>(UI::Type::MultiPay, "multi_pay/PopupMultiPay").sample(sample).add(),
    UIMeta::popup<PopupMultiPayEventDungeon>(UI::Type::PopupMultiPayEventDungeon, "multi_pay/PopupMultiPayEventDungeon")
        .sample([] { return PopupMultiPayEventDungeon::MakeParam({}); })
        .add(),
};

}  // namespace
