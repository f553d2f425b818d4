/*
 * Shows one type of mission at a time, with its list, a claim-all button and, for daily and weekly
 * missions, the time to the reset. A toggle that turns on calls selectTab, which stores the type
 * in _missionType for the build methods to read. Two timers run side by side: _dailyTimer waits
 * for the daily reset whichever tab is open and then asks for the missions again, while
 * _missionTypeTimer only redraws the time of the current tab. MissionChange refreshes the list and
 * button, and the red dots have a message of their own.
 */
#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "game/data/event/GameEvent.h"
#include "game/data/mission/PlayerMission.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/MissionLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/RewardList.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "view/mission/SlotMission.h"

namespace {

using MissionState = MissionModel::MissionState;
using MissionType = MissionModel::MissionType;

// A template so that one rule serves the rows of GetRepeat and GetLimit alike: no row yet means
// Ready.
template <class Row>
MissionState stateOf(const Ref<Row>& row) {
  return row ? row->state : MissionState::Ready;
}

/// The ids of a tab's missions: claimable first, then those in progress, then the claimed, each in table order.
std::vector<int> missionIdsOf(MissionType type) {
  std::vector<std::pair<MissionState, int>> missions;
  if (type == MissionType::Achievement) {
    for (const auto& step : MissionDataSet::GetPlayerAchievementModelList()) {
      const auto row = MissionDataSet::GetPlayerAchievement(step->mission_id);
      // The order of the tests matters: the row must exist before it is asked anything, and an
      // achievement at its maximum index counts as claimed whatever state its row holds.
      const MissionState state = !row ? MissionState::Ready : row->isMaxIdx() ? MissionState::Clear : row->state;
      missions.emplace_back(state, step->mission_id);
    }
  } else {
    for (const auto& model : MissionDataSet::GetModelList(type)) {
      // Daily and weekly missions share the limit rows; repeat missions have their own.
      const MissionState state = type == MissionType::Repeat ? stateOf(MissionDataSet::GetRepeat(model->mission_id))
                                                             : stateOf(MissionDataSet::GetLimit(model->mission_id));
      missions.emplace_back(state, model->mission_id);
    }
  }
  // Only the state is compared, so the sort has to be stable for missions of equal state to stay
  // in table order.
  sortBy(missions, [](const auto& mission) { return static_cast<int>(mission.first); });
  return mapped(missions, [](const auto& mission) { return mission.second; });
}

// The red dots, the claim-all button and its click handler all ask here, so they cannot disagree
// about a type.
bool canClear(MissionType type) {
  switch (type) {
    case MissionType::Daily:
      return MissionDataSet::CanClearDaily();
    case MissionType::Weekly:
      return MissionDataSet::CanClearWeekly();
    case MissionType::Repeat:
      return MissionDataSet::CanClearRepeat();
    case MissionType::Achievement:
      return MissionDataSet::CanClearAchievement();
  }
  return false;
}

/// The daily, weekly and repeat missions and the achievements, one tab each.
class PageMission final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (const auto& [type, toggle] : _toggles) {
      // Each handler keeps its own type by value. The toggle that turns off is ignored, so a
      // change of tab draws the page once.
      toggle.onChange(this, [this, type](bool isOn) {
        if (isOn) selectTab(type);
      });
    }
    _allClearBtn.onClick(this, &PageMission::OnClickAllClearBtn);
    _missionTypeTimer.setTickCallback({this, &PageMission::OnTickMissionTypeTimer});
    _dailyTimer.setCompleteCallback({this, &PageMission::OnCompleteDailyTimer});
  }

  void onActivate(const Param&) override {
    const auto pass = EventDataSet::GetEventByType(GameEventType::SeasonPass);
    // 0 stands for no season pass, and the slots then show no pass score. It must be set before a
    // tab is selected, because BuildScroll copies it into each slot's parameters.
    _passId = pass ? pass->content_id : 0;
    BuildRedDot();
    armDailyTimer();
    listen(MM::Key::MissionChange, &PageMission::MissionChangeCb);
    listen(MM::Key::MissionUpdateRedDot, &PageMission::BuildRedDot);
    const ui::Toggle& daily = _toggles.at(MissionType::Daily);
    // The page opens on the daily tab each time. Setting a toggle that is already on would bring
    // no change event, so that case calls selectTab directly; otherwise the event does it.
    if (daily.isOn()) {
      selectTab(MissionType::Daily);
    } else {
      daily.set(true);
    }
  }

  /// Both countdowns belong to the open page: a closed one neither draws nor asks the server for anything.
  void onDeactivate() override {
    UIBase::onDeactivate();
    _dailyTimer.tickOff();
    _missionTypeTimer.tickOff();
  }

 private:
  void selectTab(MissionType type) {
    _missionType = type;
    BuildInfo();
    BuildScroll(false);
    BuildAllClearBtnActive();
  }

  void armDailyTimer() { _dailyTimer.setTime(MissionDataSet::playerMissionManager()->daily_refresh_at); }

  // Covers each tab, not only the open one, and is therefore kept apart from the methods that draw
  // the current type.
  void BuildRedDot() {
    for (const auto& [type, toggle] : _toggles) toggle.setRedDot(canClear(type));
  }

  void BuildInfo() {
    static const OrderedMap<MissionType, const char*> titles{{MissionType::Daily, "MISSION.DAILY"},
                                                             {MissionType::Weekly, "MISSION.WEEKLY"},
                                                             {MissionType::Repeat, "MISSION.REPEAT"},
                                                             {MissionType::Achievement, "MISSION.ACHIEVEMENT"}};
    // Each mission type needs an entry in the table above, as this lookup has no fallback.
    _titleText.set(Locale::get(titles.at(_missionType)));
    // Hidden first and shown again only once a reset time is set, so the early return leaves it
    // hidden for repeat missions and achievements. That return also stops a countdown left by the
    // previous tab.
    _timeObj.setActive(false);
    const auto manager = MissionDataSet::playerMissionManager();
    if (_missionType != MissionType::Daily && _missionType != MissionType::Weekly) return _missionTypeTimer.tickOff();
    _missionTypeTimer.setTime(_missionType == MissionType::Daily ? manager->daily_refresh_at
                                                                 : manager->weekly_refresh_at);
    _timeObj.setActive(true);
    // Writes the time at once; otherwise the previous tab's text would stay until the first tick.
    OnTickMissionTypeTimer();
  }

  void OnTickMissionTypeTimer() {
    using enum TimeControl::TimeStrType;
    const auto manager = MissionDataSet::playerMissionManager();
    switch (_missionType) {
      case MissionType::Daily:
        return _timeText.set(TimeControl::getRemainTimeStr(HH_mm_ss, manager->daily_refresh_at));
      case MissionType::Weekly:
        // A weekly reset can be more than a day away, so this format includes days and the daily
        // one does not.
        return _timeText.set(TimeControl::getRemainTimeStr(d_HH_mm_ss, manager->weekly_refresh_at));
      default:
        return _timeText.set("");
    }
  }

  void BuildScroll(bool isRefresh) {
    auto items = mapped(missionIdsOf(_missionType),
                        [this](int id) { return SlotMission::MakeParam(_missionType, id, _passId); });
    if (isRefresh) return _scroll->refresh(std::move(items));
    _scroll->build<SlotMission>(std::move(items));
  }

  void BuildAllClearBtnActive() {
    // Achievements have no claim-all: the button is hidden for them, and the click handler turns
    // them away as well.
    _allClearBtn.setActive(_missionType != MissionType::Achievement);
    _allClearBtn.EnableSettingActive(canClear(_missionType));
  }

  void OnClickAllClearBtn() {
    if (_missionType == MissionType::Achievement) return;
    if (!canClear(_missionType)) return UIManager::playToast(Locale::get("MISSION.CANNOT_ALL_RECEIVE"));
    // Both requests end in the same callback. Daily and weekly share one request, which is told
    // the type; repeat missions have their own.
    const Callback<> after{this, &PageMission::AfterAllClear};
    if (_missionType == MissionType::Repeat) return MissionLogic::RepeatAllClear(after);
    MissionLogic::LimitAllClear(_missionType, after);
  }

  void AfterAllClear() {
    // Merged because several missions claimed together can pay the same item.
    UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(
                                              ResultItemUtil::MergeResultItemList(MissionDataSet::RewardList())));
    BuildScroll(false);
    BuildAllClearBtnActive();
  }

  void MissionChangeCb() {
    BuildScroll(true);
    BuildAllClearBtnActive();
  }

  // The redraw waits for the answer, since the reset times held until then are the ones that have
  // just run out.
  void OnCompleteDailyTimer() { MissionLogic::Page({this, &PageMission::AfterPage}); }

  /// The new day's countdown, and everything that the reset changed.
  void AfterPage() {
    armDailyTimer();
    BuildRedDot();
    // Sets the current tab's countdown again from the new reset time, apart from the daily timer
    // set above.
    BuildInfo();
    BuildScroll(false);
    BuildAllClearBtnActive();
  }

  OrderedMap<MissionType, ui::Toggle> _toggles = childrenOf("tabs");
  ui::Text _titleText = child("tabTitleText");
  ui::Node _timeObj = child("timeObj");
  ui::Text _timeText = child("timeText");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  UIButtonUtil _allClearBtn = child("allClearBtn");

  RemainTimer _dailyTimer;
  RemainTimer _missionTypeTimer;
  MissionType _missionType = MissionType::Daily;
  int _passId = 0;
};

const auto registered = UIMeta::page<PageMission>(UI::Type::Mission, "mission/PageMission").add();

}  // namespace
