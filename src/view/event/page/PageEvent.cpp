/*
 * Runs a seven-day mission inside the event page: the page passes its event to the panel, which
 * looks up the mission and the player's row and fills the score steps, the day toggles and the
 * chosen day's tasks. A single claim goes from its slot to PeriodMissionLogic; on the reply the
 * slot shows the rewards and publishes a message, at which the panel fetches the player's row
 * again and redraws. Claiming a whole day is started by the panel itself and returns to it
 * directly. The countdown's tick also watches for a new day and then asks for the page's data
 * again. OnCreate has to come before the first OnActivate, since it connects the buttons, toggles
 * and timer.
 */
#include <algorithm>

#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/core/Routine.h"
#include "game/data/event/GameEvent.h"
#include "game/data/mission/PeriodMissionModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PeriodMissionDataSet.h"
#include "game/logic/PeriodMissionLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Event.h"
#include "game/screens/RewardList.h"
#include "platform/PluginManager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/reward/SlotResultReward.h"

namespace {

using MissionState = MissionModel::MissionState;
using UI::Type;

// The wait puts the action after everything else done in the current frame; stopping the returned
// routine before then cancels it.
engine::Routine afterFrame(Callback<> action) {
  co_await engine::endOfFrame();
  action();
}

/// An event's own panel inside the event page. A subclass does its own opening first, then calls this base.
class PanelPageEvent : public ListeningView {
 public:
  using ListeningView::ListeningView;

  virtual void OnCreate() {}
  virtual void OnActivate(Ref<GameEvent> event) {
    // The event is taken by value, so gameEvent itself can be passed in, as Reopen does: the move
    // empties the parameter and not the member.
    gameEvent = std::move(event);
    setActive(true);
    // A second activation within the same frame drops the call still waiting, so AfterActivate
    // runs once, for the latest event.
    _afterActivate.stop();
    _afterActivate = engine::startRoutine(afterFrame({this, &PanelPageEvent::AfterActivate}));
  }
  virtual void OnDeactivate() {
    // Stopped first, or a panel closed in the frame it was opened in would still get AfterActivate
    // while hidden.
    _afterActivate.stop();
    setActive(false);
  }
  virtual void AfterActivate() {}

 protected:
  Ref<GameEvent> gameEvent;

 private:
  engine::RoutineHandle _afterActivate;
};

std::string remainText(int64_t endAt) {
  return TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, endAt);
}

/// When a day of the week opens: whole days after the mission's start, as its current day counts them.
int64_t dayOpensAt(const PlayerPeriodMission& mission, int day) {
  // Days count from 1: day 1 opens at start_at itself and day 3 two DAY_SECONDS later. The cast
  // makes the product 64 bits wide before it is added.
  return mission.start_at + int64_t{day - 1} * TimeControl::DAY_SECONDS;
}

/// "Day 2 opens in ...", for a day still to come; the days are left out when less than one is.
std::string dayLockText(const PlayerPeriodMission& mission, int day) {
  const int64_t opensAt = dayOpensAt(mission, day);
  // The test is strict, so with exactly one day left the text still names the day.
  const auto format = TimeControl::getRemainTime(opensAt) < TimeControl::DAY_SECONDS
                          ? TimeControl::TimeStrType::HH_mm_ss
                          : TimeControl::TimeStrType::d_HH_mm_ss;
  return Locale::getValue("PERIOD_MISSION.DAY_LOCKED", ZUtil::commaNotation(day),
                          TimeControl::getRemainTimeStr(format, opensAt));
}

/// What a claim adds to the week's score, as its reward popup says it; nothing for none.
std::string scoreGained(int64_t stars) {
  return stars > 0 ? Locale::getValue("PERIOD_MISSION.SCORE_GAINED", ZUtil::commaNotation(stars)) : "";
}

/// A score step: its reward, claimed once the total reaches it. The reward goes to the mailbox.
class SlotPeriodMissionScore final : public ui::View {
 public:
  using View::View;

  void OnCreate() { _getRewardBtn.onClick(this, &SlotPeriodMissionScore::OnClickGetRewardBtn); }

  // Without a step or a player's row the slot hides itself and stops here, so Build can read both
  // without testing them.
  void OnActivate(Ref<PeriodMissionScoreModel> model) {
    _scoreModel = std::move(model);
    _playerPeriodMission =
        _scoreModel ? PeriodMissionDataSet::GetPlayerMission(_scoreModel->period_mission_id) : nullptr;
    if (!_scoreModel || !_playerPeriodMission) {
      Log::w("[SlotPeriodScore] OnActivate() - _scoreModel or _playerPeriodMission is null");
      return setActive(false);
    }
    Build();
    setActive(true);
  }

 private:
  void Build() {
    _scoreText.set(ZUtil::commaNotation(_scoreModel->score));
    // get_score_id works as a mark: steps with an id up to it count as claimed, so ids have to
    // rise along with the scores. With a mark of 2 and a total of 50, step 2 reads as claimed,
    // step 3 at 40 can be claimed, and step 4 at 60 shows neither the button nor the claimed sign.
    _canReward =
        _playerPeriodMission->get_score_id < _scoreModel->id && _playerPeriodMission->score >= _scoreModel->score;
    _getRewardBtn.setActive(_canReward);
    _alreadyGetObj.setActive(_playerPeriodMission->get_score_id >= _scoreModel->id);
    _slotReward->BuildInfo(_scoreModel->rewardType, _scoreModel->reward_id, _scoreModel->reward_value);
  }

  void OnClickGetRewardBtn() {
    if (!_canReward) return;
    PeriodMissionLogic::ScoreReward(_scoreModel->period_mission_id, _scoreModel->id,
                                    {this, &SlotPeriodMissionScore::AfterScoreReward});
  }

  void AfterScoreReward() {
    // Fetched again so that the logged name and Build both work from the row as it stands after
    // the claim.
    _playerPeriodMission = PeriodMissionDataSet::GetPlayerMission(_scoreModel->period_mission_id);
    if (!_playerPeriodMission) return;
    // The id comes from the fresh row: a get_score_id of 3 logs 7Dmission_reward_3.
    PluginManager::LogEvent("7Dmission_reward_" + std::to_string(_playerPeriodMission->get_score_id));
    Build();
    const auto item =
        ResultItemUtil::MakeResultItem(_scoreModel->rewardType, _scoreModel->reward_id, _scoreModel->reward_value);
    UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(item, {}, {}, true));
    // Build above redraws this step alone; the panel answers the message by redrawing the total
    // and the other steps.
    MM::pub(MM::Key::PeriodMissionScoreReward);
  }

  ui::Nested<SlotResultRewardBtn> _slotReward = child("rewardSlot");
  ui::Text _scoreText = child("scoreText");
  ui::Button _getRewardBtn = child("getRewardBtn");
  ui::Node _alreadyGetObj = child("alreadyGetObj");
  Ref<PeriodMissionScoreModel> _scoreModel;
  Ref<PlayerPeriodMission> _playerPeriodMission;
  bool _canReward = false;
};

/// The toggle of one of the seven days.
class SlotPeriodMissionDay final : public ui::View {
 public:
  using View::View;

  // The day is the slot's key in the panel's map and is given once; what changes later, the lock
  // and the red dot, is set by OnActivate.
  void OnCreate(int day, Callback<int> selectedCb) {
    _day = day;
    _selectedCb = std::move(selectedCb);
    _thisToggle.onChange(this, &SlotPeriodMissionDay::OnChangeThisToggle);
    _dayText.set(Locale::getValue("PERIOD_MISSION.DAY", ZUtil::commaNotation(_day)));
  }

  void OnActivate(const Ref<PlayerPeriodMission>& playerMission, bool canClear) {
    // Without a player's row day 1 counts as the current one, so the days after it show as locked.
    const int currentDay = playerMission ? playerMission->GetCurrentDay() : 1;
    _lockObj.setActive(currentDay < _day);
    // The dot needs an opened day as well as something to claim: on day 3, day 4 shows its lock
    // and no dot, even when canClear is true.
    _reddotObj.setActive(canClear && _day <= currentDay);
  }

  const ui::Toggle& GetToggle() const { return _thisToggle; }

 private:
  void OnChangeThisToggle(bool isOn) {
    // Turning off is ignored, so a change from one day to another reports just the day turned on
    // and the tasks are built for that one.
    if (isOn) _selectedCb(_day);
  }

  ui::Toggle _thisToggle = root();
  ui::Text _dayText = root();
  ui::Node _lockObj = child("lockObj");
  ui::Node _reddotObj = child("reddotObj");
  int _day = 0;
  Callback<int> _selectedCb;
};

/// One task of a day. Looks: 0 claimable, 1 in progress, 2 claimed.
class SlotPeriodMissionDetail final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<PeriodMissionDetailModel> detailModel) { return {{"detailModel", detailModel}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _getRewardBtn.onClick(this, &SlotPeriodMissionDetail::OnClickGetRewardBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _detailModel = param.get<Ref<PeriodMissionDetailModel>>("detailModel");
    const int id = _detailModel->period_mission_id;
    _playerMission = PeriodMissionDataSet::GetPlayerMission(id);
    // The count is found by mission and objective, not by task: tasks with the same objective read
    // the same count and differ in their goals. The state below belongs to the single task, found
    // by its day and id.
    _playerCount = PeriodMissionDataSet::GetPlayerCount(id, _detailModel->objective);
    _playerDetail = PeriodMissionDataSet::GetPlayerDetail(id, _detailModel->day, _detailModel->id);
    // The slot hides before reading the rows; BuildProgress and the click handler use them without
    // a test.
    if (!_playerMission || !_playerCount || !_playerDetail) {
      Log::w("[SlotPeriodMission] OnActivate - detailModel or playerCount or playerDetail is null");
      return setActive(false);
    }
    setActive(true);
    _slotReward->BuildInfo(_detailModel->rewardType, _detailModel->reward_id, _detailModel->reward_value);
    _descText.set(MissionDataSet::GetObjectiveDesc(_detailModel->objective, _detailModel->objective_value));
    _scoreText.set(ZUtil::commaNotation(_detailModel->reward_score));
    BuildProgress();
    // The state is handed over as the number of the look, so the values of MissionState and the
    // looks listed above the class must stay in step.
    _stateTypeSetting.active(_playerDetail->state);
  }

 private:
  void BuildProgress() {
    const int64_t goal = _detailModel->objective_value;
    // An objective of the Check type is done or not, so its progress is read from the state and
    // not from the count: Ready gives 0/1, and both CanClear and Clear give 1/1.
    if (MissionDataSet::GetObjectiveType(_detailModel->objective) == MissionModel::ObjectiveType::Check) {
      const bool isDone = _playerDetail->state != MissionState::Ready;
      _countText.set(isDone ? "1/1" : "0/1");
      _countSlider.setRange(0, 1);
      return _countSlider.set(isDone ? 1 : 0);
    }
    // A day's task names a goal to reach, such as a stage: past it, it reads as reached, not as a count beyond it.
    _countText.set(ZUtil::commaNotation(std::min<int64_t>(_playerCount->count, goal)) + "/" +
                   ZUtil::commaNotation(goal));
    // The bar takes a share of the goal: a count of 3 towards 12 sets 0.25. The division is made
    // in double, because whole numbers would give 0 until the goal was reached.
    _countSlider.setRange(0, 1);
    // A goal of nothing is reached already.
    _countSlider.set(goal <= 0 ? 1.f : static_cast<float>(static_cast<double>(_playerCount->count) / goal));
  }

  // The tests go from the mission to the day to the task, and the first that fails picks the
  // toast: once the mission is over, even a claimed task answers that the time is up. A task that
  // is neither Ready nor Clear goes on to the claim.
  void OnClickGetRewardBtn() {
    if (!_playerMission->IsActive()) return UIManager::playToast(Locale::get("SERVER_period_mission_time_over"));
    // A day still to come is listed as it stands, however full its bars: the claim says when the day opens.
    if (_detailModel->day > _playerMission->GetCurrentDay())
      return UIManager::playToast(dayLockText(*_playerMission, _detailModel->day));
    if (_playerDetail->state == MissionState::Ready)
      return UIManager::playToast(Locale::get("SERVER_mission_cannot_clear"));
    if (_playerDetail->state == MissionState::Clear)
      return UIManager::playToast(Locale::get("SERVER_mission_already_clear"));
    PeriodMissionLogic::ClearDetail(_detailModel->period_mission_id, _detailModel->day, _detailModel->id,
                                    {this, &SlotPeriodMissionDetail::AfterClearDetail});
  }

  void AfterClearDetail(RefList<ResultItem> items) {
    UIManager::show(Type::RewardList,
                    PopupRewardListScreen::MakeParam(std::move(items), scoreGained(_detailModel->reward_score)));
    // Sent after the popup has read its score from _detailModel: the panel answers by clearing the
    // cells and building the list again, which may give this slot another task.
    MM::pub(MM::Key::PeriodMissionDetailClear);
  }

  UITypeSetting _stateTypeSetting = root();
  ui::Nested<SlotResultRewardBtn> _slotReward = child("rewardSlot");
  ui::Text _descText = child("descText");
  ui::Text _countText = child("countSlider");
  ui::Slider _countSlider = child("countSlider");
  ui::Text _scoreText = child("scoreText");
  ui::Button _getRewardBtn = child("getRewardBtn");
  Ref<PeriodMissionDetailModel> _detailModel;
  Ref<PlayerPeriodMission> _playerMission;
  Ref<PlayerPeriodMissionCount> _playerCount;
  Ref<PlayerPeriodMissionDetail> _playerDetail;
};

/// A seven-day mission: its score and steps, the day toggles and the chosen day's tasks.
class PanelPeriodMission final : public PanelPageEvent {
 public:
  using PanelPageEvent::PanelPageEvent;

  void OnCreate() override {
    _clearAllBtn.onClick(this, &PanelPeriodMission::OnClickClearAllBtn);
    for (auto& [id, slot] : _slotScoreDic) slot->OnCreate();
    for (auto& [day, slot] : _slotDayDic) slot->OnCreate(day, {this, &PanelPeriodMission::OnClickDaySlot});
    _remainTimer.setTickCallback({this, &PanelPeriodMission::OnTickTimer});
    _remainTimer.setCompleteCallback({this, &PanelPeriodMission::OnCompleteTimer});
    for (int day = 1; day <= PeriodMissionDataSet::MAX_DAY; ++day) _canClearDayDic[day] = false;
  }

  void OnActivate(Ref<GameEvent> event) override {
    // The event's content_id is the id of its mission. Without an event both references become
    // null and the branch below is taken.
    _model = event ? PeriodMissionDataSet::GetModel(event->content_id) : nullptr;
    _playerPeriodMission = _model ? PeriodMissionDataSet::GetPlayerMission(_model->id) : nullptr;
    if (!_model || !_playerPeriodMission) {
      Log::w("[PopupPeriodMission] the mission or the player's row is missing");
      return PanelPageEvent::OnActivate(std::move(event));
    }
    // Worked out before BuildDay, which reads these flags for the red dots.
    for (int day = 1; day <= PeriodMissionDataSet::MAX_DAY; ++day) _canClearDayDic[day] = isClaimable(day);
    // _currentDay holds the chosen day, not always today's; each activation with a mission sets it
    // back to today.
    _currentDay = _playerPeriodMission->GetCurrentDay();
    // Has to be set before BuildInfo, which runs OnTickTimer at once: an older value there would
    // look like a new day and ask for the page again.
    _openDay = _currentDay;
    BuildInfo();
    BuildScore();
    BuildDay();
    // Opened again, it keeps one subscription of each.
    stopListening();
    listen(MM::Key::PeriodMissionDetailClear, &PanelPeriodMission::AfterClearDetail);
    listen(MM::Key::PeriodMissionScoreReward, &PanelPeriodMission::AfterScoreReward);
    // Comes last because it schedules AfterActivate, which fills the task list from the fields set
    // above.
    PanelPageEvent::OnActivate(std::move(event));
  }

  void OnDeactivate() override {
    PanelPageEvent::OnDeactivate();
    // A tick left running would go on comparing days and could ask for the page while the panel is
    // hidden.
    _remainTimer.tickOff();
    stopListening();
  }

  // Fills the task list by way of the toggle: turning it on reports to OnClickDaySlot, which
  // builds the tasks. A toggle that is already on has no change to report, and a day without a
  // slot has no toggle, so in both cases the list is built directly.
  void AfterActivate() override {
    if (!_model) return;
    const auto daySlot = _slotDayDic.find(_currentDay);
    if (daySlot == _slotDayDic.end()) return BuildDetail();
    const auto& toggle = daySlot->second->GetToggle();
    if (toggle.isOn()) return BuildDetail();
    toggle.set(true);
  }

 private:
  // One row in the CanClear state is enough, and a day without rows gives false. Whether the day
  // has opened is not looked at: the day slot tests that for its dot and OnClickClearAllBtn for
  // its toast.
  bool isClaimable(int day) const {
    return std::ranges::any_of(PeriodMissionDataSet::GetPlayerDetailList(_model->id, day),
                               [](const auto& row) { return row->state == MissionState::CanClear; });
  }

  void BuildInfo() {
    _titleText.set(PeriodMissionDataSet::GetTitle(_model->id));
    // Less than a second left counts as over. The return skips OnTickTimer, which would otherwise
    // write a remaining time over the dash.
    if (TimeControl::getRemainTime(_playerPeriodMission->end_at) < 1) {
      _remainTimer.tickOff();
      _remainTimeText.set("-");
      return _endObj.setActive(true);
    }
    _endObj.setActive(false);
    _remainTimer.setTime(_playerPeriodMission->end_at);
    _remainTimer.tickOn();
    // Called once by hand, so that the time is right before the first tick comes.
    OnTickTimer();
  }

  void OnTickTimer() {
    _remainTimeText.set(remainText(_remainTimer.end_time()));
    // A day that opens while the page is up unlocks its tasks, whose states the server reckons anew.
    if (const int today = _playerPeriodMission->GetCurrentDay(); today != _openDay) {
      // Noted before the request goes out, so the ticks that follow while the reply is on its way
      // find no new day and do not ask again.
      _openDay = today;
      return PeriodMissionLogic::Page({this, &PanelPeriodMission::Reopen});
    }
    BuildDayLock();
  }

  void Reopen() { OnActivate(gameEvent); }

  /// Under the day toggles while a day still to come is chosen: when it opens.
  void BuildDayLock() {
    // With day 3 open, choosing day 5 shows when it opens, while choosing day 3 or 2 hides the
    // line.
    const bool isLocked = _currentDay > _openDay;
    _dayLockObj.setActive(isLocked);
    if (isLocked) _dayLockText.set(dayLockText(*_playerPeriodMission, _currentDay));
  }

  // Activating again at the end of the countdown takes BuildInfo to its ended branch, which stops
  // the timer and shows the end sign.
  void OnCompleteTimer() { OnActivate(gameEvent); }

  void BuildScore() {
    _totalScoreText.set(ZUtil::commaNotation(_playerPeriodMission->score));
    _scoreSlider.setRange(0, static_cast<float>(PeriodMissionDataSet::GetTotalScore(_model->id)));
    _scoreSlider.set(static_cast<float>(_playerPeriodMission->score));
    const auto steps = PeriodMissionDataSet::GetScoreModelList(_model->id);
    if (steps.empty()) return Log::w("[PopupPeriodMission] scoreModelList is null");
    // Slots are keyed by step id. All are hidden first, so one without a step in this mission
    // stays hidden; a step whose id has no slot is passed over.
    for (auto& [id, slot] : _slotScoreDic) slot->setActive(false);
    for (const auto& step : steps) {
      if (const auto slot = _slotScoreDic.find(step->id); slot != _slotScoreDic.end()) slot->second->OnActivate(step);
    }
  }

  void BuildDay() {
    for (auto& [day, slot] : _slotDayDic) slot->OnActivate(_playerPeriodMission, _canClearDayDic[day]);
  }

  void OnClickDaySlot(int day) {
    _currentDay = day;
    BuildDetail();
  }

  void BuildDetail() {
    BuildDayLock();
    auto tasks = PeriodMissionDataSet::GetDetailModelList(_model->id, _currentDay);
    _detailScroll->ClearCells();
    if (tasks.empty()) {
      _clearAllBtn.EnableSettingActive(false);
      Log::w("[PopupPeriodMission] detailModelList is null");
      return _detailScroll->build(_slotSource, {});
    }
    // A task for which the player has no row sorts as Ready, that is, as in progress.
    const auto stateOf = [this](const Ref<PeriodMissionDetailModel>& task) {
      const auto row = PeriodMissionDataSet::GetPlayerDetail(_model->id, task->day, task->id);
      return static_cast<int>(row ? row->state : MissionState::Ready);
    };
    // The number that picks a slot's look also orders the list: claimable at 0 comes first, in
    // progress at 1 next and claimed at 2 last.
    sortBy(tasks, stateOf);
    _detailScroll->build(_slotSource, mapped(tasks, SlotPeriodMissionDetail::MakeParam));
    _clearAllBtn.EnableSettingActive(_playerPeriodMission->IsActive() && isClaimable(_currentDay));
  }

  // The order matters: the row is fetched before the parts that read it, and the chosen day's flag
  // is renewed before BuildDay draws the dots from it.
  void AfterClearDetail() {
    _playerPeriodMission = PeriodMissionDataSet::GetPlayerMission(_model->id);
    _canClearDayDic[_currentDay] = isClaimable(_currentDay);
    BuildDetail();
    BuildScore();
    BuildDay();
  }

  // A claimed step changes no task, so the list and the day toggles are left as they are.
  void AfterScoreReward() {
    _playerPeriodMission = PeriodMissionDataSet::GetPlayerMission(_model->id);
    BuildScore();
  }

  void OnClickClearAllBtn() {
    if (!_model || !_playerPeriodMission) return;
    // The refusals come in the same order as for a single task: the mission over, the day still
    // locked, then nothing to claim.
    if (!_playerPeriodMission->IsActive()) return UIManager::playToast(Locale::get("SERVER_period_mission_time_over"));
    if (_currentDay > _openDay) return UIManager::playToast(dayLockText(*_playerPeriodMission, _currentDay));
    if (!isClaimable(_currentDay)) return UIManager::playToast(Locale::get("MISSION.CANNOT_ALL_RECEIVE"));
    // The score is captured as the request is sent, for AfterClearDetail later replaces the row.
    // If it goes from 120 to 150, the popup says 30.
    PeriodMissionLogic::ClearDetailAll(_model->id, _currentDay,
                                       {this, [this, before = _playerPeriodMission->score](RefList<ResultItem> items) {
                                          AfterClearDetailAll(std::move(items), before);
                                        }});
  }

  /// The popup names the stars that the tasks added beside their rewards.
  void AfterClearDetailAll(RefList<ResultItem> items, int64_t scoreBefore) {
    // Goes first because the subtraction below needs the row it fetches. It is called directly,
    // without the message that a single claim publishes.
    AfterClearDetail();
    UIManager::show(Type::RewardList, PopupRewardListScreen::MakeParam(
                                          std::move(items), scoreGained(_playerPeriodMission->score - scoreBefore)));
  }

  ui::Text _titleText = child("titleText");
  ui::Text _remainTimeText = child("remainTimeText");
  ui::Text _totalScoreText = child("totalScoreText");
  ui::Slider _scoreSlider = child("scoreSlider");
  OrderedMap<int, ui::Nested<SlotPeriodMissionScore>> _slotScoreDic = childrenOf("scoreSlots");
  OrderedMap<int, ui::Nested<SlotPeriodMissionDay>> _slotDayDic = childrenOf("daySlots");
  ui::Nested<RecyclingScrollList> _detailScroll = child("detailScroll");
  ScrollSlotSource<SlotPeriodMissionDetail> _slotSource{child("detailScroll")};
  ui::Node _endObj = child("endObj");
  ui::Node _dayLockObj = child("dayLockObj");
  ui::Text _dayLockText = child("dayLockText");
  UIButtonUtil _clearAllBtn = child("clearAllBtn");
  Ref<PeriodMissionModel> _model;
  Ref<PlayerPeriodMission> _playerPeriodMission;
  int _currentDay = 1;
  int _openDay = 1;  // the mission's current day, as the panel was last built
  RemainTimer _remainTimer;
  // Whether a day has a task to claim, by day from 1 to MAX_DAY; BuildDay reads it for the red
  // dots.
  std::map<int, bool> _canClearDayDic;
};

/// Hosts one event's panel; for now the period mission's.
class PageEvent final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The page passes its own creation, opening and closing on to the nested panel by hand.
    _panelPeriodMission->OnCreate();
  }

  void onActivate(const Param& param) override {
    _event = param.get("periodMissionEvent", Ref<GameEvent>());
    // Without an event the panel stays unopened and a toast says so; samplePage passes a null
    // event when the list has no period mission.
    if (!_event) return UIManager::playToast(Locale::get("SERVER_invalid_state"));
    // The page is headed as the button that opens it is named.
    root().setProperty("title", Locale::get(fmt::format("HUD.PERIOD_MISSION_{}", _event->content_id)));
    _panelPeriodMission->OnActivate(_event);
  }

  /// The panel stops its countdown and subscriptions with the page, and starts them again at the next opening.
  void onDeactivate() override {
    UIBase::onDeactivate();
    _panelPeriodMission->OnDeactivate();
  }

 private:
  ui::Nested<PanelPeriodMission> _panelPeriodMission = child("panelPeriodMission");
  Ref<GameEvent> _event;
};

/// The first period mission of the list.
Param samplePage() {
  const auto events = EventDataSet::getEventListByType(GameEventType::PeriodMission);
  return PageEventScreen::MakeParam(events.empty() ? nullptr : events.front());
}

// Registered while the program's constants are initialised. The request named in loadedBy is the
// one the panel repeats when a new day opens.
const auto page = UIMeta::page<PageEvent>(Type::Event, "event/page/PageEvent")
                      .loadedBy(PeriodMissionLogic::Page)
                      .sample(samplePage)
                      .add();

}  // namespace
