/*
 * Draws an attendance board and hands out its reward list, through one base popup, three thin
 * variants and a slot for each day. On activation the base stores the board and fills the texts,
 * timers and slots; once active, it decides whether the reward step runs now, after a stamp
 * animation, or not at all. In the waiting case the granted day's slot plays its stamp and calls
 * back into the board, which opens the list and then ends the server loading state. Player
 * progress is read from AttendanceDataSet each time, so it must be current before a popup opens.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIDirection.h"
#include "control/widgets/UITypeSetting.h"
#include "game/data/attendance/AttendanceModel.h"
#include "game/data_set/AttendanceDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Event.h"
#include "game/screens/RewardList.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/Lock.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "view/reward/SlotResultReward.h"

namespace {

using Type = AttendanceModel::AttendanceType;

// Null when the player has no progress on this board, so test the result before reading it.
Ref<PlayerAttendance> rowOf(const AttendanceModel& board) { return AttendanceDataSet::getPlayerAttendance(board.id); }

/// What the day just granted paid, and the board's own reward when the day completes it. Nothing unless the server
/// granted a day at this check.
void showGrantedRewards(const Ref<AttendanceModel>& board) {
  if (!board) return;
  const auto row = rowOf(*board);
  if (!row || !row->is_processed) return;
  RefList<ResultItem> rewards;
  // The current index doubles as the number of the day just granted. On a board with a period of
  // 7, index 3 pays day 3 alone, while index 7 pays day 7 and then the board's own reward in the
  // same list.
  if (const auto day = AttendanceDataSet::getAttendanceItemModel(board->id, row->cur_idx))
    rewards.push_back(day->toResultItem());
  if (row->cur_idx >= board->period) rewards.push_back(board->toResultItem());
  if (!rewards.empty()) UIManager::show(UI::Type::RewardList, PopupRewardListScreen::MakeParam(rewards));
}

/// One day of a board. Looks: 0 to come, 1 granted, 2 a fifth day to come, 3 a granted fifth day.
class SlotAttendanceReward final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // OnActivate reads these same three keys by string, and the item must not be null because it is
  // dereferenced unchecked; the board stops at the first missing day before getting here.
  static Param makeParam(Ref<AttendanceItemModel> attendanceItem, bool isReward, Callback<> completeCb) {
    return {{"attendance_item", attendanceItem}, {"is_reward", isReward}, {"completeCb", completeCb}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _stamp.onFinish(this, &SlotAttendanceReward::onCompleteAnim);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    const auto item = param.get<Ref<AttendanceItemModel>>("attendance_item");
    _isReward = param.get("is_reward", false);
    _completeCb = param.get("completeCb", Callback<>());
    _isCompleteActive = false;
    _iconImage.set(ResultItemUtil::getResultItemSprite(item->rewardType, item->reward_id));
    _amountText.set(ResultItemUtil::getAmountStr(item->rewardType, item->reward_id, item->reward_value, false));
    _dayText.set(Locale::getValue("ATTENDANCE.REWARD_DAY", std::to_string(item->idx)));
    _isCompleteActive = false;  // completing may report at once: disarmed first
    _stamp.complete();
    const auto row = AttendanceDataSet::getPlayerAttendance(item->attendance_id);
    // Without a row the current day is 0, so days numbered from 1 all look still to come and none
    // is armed.
    const int current = row ? row->cur_idx : 0;
    // With current day 5, day 4 gets look 1, day 5 look 3, day 6 look 0 and day 10 look 2.
    const bool isLarge = item->idx % 5 == 0;
    if (item->idx <= current) {
      _look.active(isLarge ? 3 : 1);
    } else {
      _look.active(isLarge ? 2 : 0);
    }
    // Recomputed on every activation, so a reused slot drops its old state. Only the latest
    // granted day of a reward opening qualifies; earlier granted days just show their look.
    isArmed = item->idx == current && _isReward;
  }

  /// Stamps the day just granted; its end calls back once. Shown screens only: a hidden one plays nothing.
  void playStamp() {
    // Armed before the animation is touched, so a finish reported straight away still reaches the
    // callback. The rewind is needed because OnActivate left the stamp in its completed state.
    _isCompleteActive = true;
    _stamp.rewind();
    _stamp.play();
  }

  bool isArmed = false;

 private:
  void onCompleteAnim() {
    if (!_isCompleteActive) return;
    // Cleared before the call, so a repeated finish, or one raised from inside the callback,
    // cannot run the reward step twice.
    _isCompleteActive = false;
    _completeCb();
  }

  UITypeSetting _look = root();
  ui::Image _iconImage = child("iconImage");
  ui::Text _amountText = child("amountText");
  ui::Text _dayText = child("dayText");
  UIDirection _stamp = child("stampAnim");
  Callback<> _completeCb;
  bool _isReward = false;
  bool _isCompleteActive = false;
};

/// A daily-login board: the days, the one just granted stamped, and the board's own reward at its end.
class PopupAttendanceBoard : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    for (auto& slot : _slotList) slot->OnCreate();
    _refreshTimer.setTickCallback({this, &PopupAttendanceBoard::OnTickRefresh});
    _refreshTimer.setCompleteCallback({this, [this] { _refreshTimeText.set("-"); }});
    _eventTimer.setTickCallback({this, &PopupAttendanceBoard::OnTickEvent});
    _eventTimer.setCompleteCallback({this, [this] { _eventTimeText.set(Locale::get("ATTENDANCE.EVENT_TIME_END")); }});
  }

  void onActivate(const Param& param) override {
    // A missing board is tolerated: build hides the days and returns, showGrantedRewards does
    // nothing, and the loading state still ends.
    _board = param.has("attendance_model") ? param.get<Ref<AttendanceModel>>("attendance_model") : nullptr;
    _isReward = param.get("is_reward", false);
    build();
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // These boards never wait for a stamp, since build leaves their slots unarmed. An event board
    // tries the reward step even on an ordinary opening; showGrantedRewards still requires a
    // processed row.
    if (!isFlowBoard()) {
      // The plain and event boards run their reward step at once.
      if (_isReward || isEventBoard()) showGrantedRewards(_board);
      return LoadingManager::endLoading(LoadingManager::LoadingType::Server);
    }
    if (!_isReward) return LoadingManager::endLoading(LoadingManager::LoadingType::Server);
    // A reward opening waits for the stamp; with no day to stamp there is nothing to wait for.
    for (auto& slot : _slotList) {
      // Both tests matter: build hides unused slots without activating them, so one may keep
      // isArmed from an earlier board. Returning here leaves the loading state up until the
      // stamp's callback reaches buildRewardPopup.
      if (slot->root().isActive() && slot->isArmed) return slot->playStamp();
    }
    buildRewardPopup();
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _refreshTimer.tickOff();
    _eventTimer.tickOff();
    Lock::end(Lock::Key::AttendanceFlow);
  }

 protected:
  // Read in two places that must agree: build arms slots only for flow boards, and AfterActivate
  // waits only for them.
  virtual bool isFlowBoard() const { return true; }
  virtual bool isEventBoard() const { return false; }

 private:
  void build() {
    // Hidden first because the loop below shows only slots that have a day; leftovers from a
    // longer board would otherwise stay visible.
    for (auto& slot : _slotList) slot->setActive(false);
    if (!_board) return;
    const auto row = rowOf(*_board);
    _rewardSlot->BuildInfo(_board->rewardType, _board->reward_id, BBNumber(_board->reward_value));
    const auto key = [&](std::string_view name) { return fmt::format("ATTENDANCE.{}_{}", name, _board->id); };
    _speechText.set(Locale::get(key("DESC_SAY_TEXT")));
    _descText.set(Locale::get(key("DESC_TEXT")));
    _boardTitleText.set(Locale::get(key("TITLE_TEXT")));
    _rewardCheck.setActive(row && row->cur_idx >= _board->period);
    // The check itself appears on any opening of a completed board; its animation restarts only on
    // a reward opening.
    if (row && _isReward && row->cur_idx >= _board->period) _rewardCheckAnim.restart();

    _refreshTimer.setTime(TimeControl::getClientNextDayStartByGame());
    // Fills the text now instead of leaving the old one until the timer's first tick.
    OnTickRefresh();
    BuildEventTime(row);
    // A negative event_type means no theme; zero and above pick the look. The object and its type
    // setting are bound to the same child node.
    const bool isThemed = _board->event_type >= 0;
    _themeObj.setActive(isThemed);
    if (isThemed) _attendanceTypeSetting.active(_board->event_type);

    // Slots count from 0 and days from 1, so slot 0 shows day 1. With five days and seven slots,
    // the lookup for day 6 fails and the last two slots stay hidden.
    for (int i = 0; i < countOf(_slotList); ++i) {
      const auto day = AttendanceDataSet::getAttendanceItemModel(_board->id, i + 1);
      if (!day) break;
      auto& slot = *_slotList[i];
      slot.OnActivate(SlotAttendanceReward::makeParam(day, _isReward && isFlowBoard(),
                                                      {this, &PopupAttendanceBoard::buildRewardPopup}));
      slot.setActive(true);
    }
  }

  void BuildEventTime(const Ref<PlayerAttendance>& row) {
    // Stopped before the switch because newbie and normal boards return early, and a countdown
    // from a previous board would go on ticking.
    _eventTimer.tickOff();
    switch (_board->type) {
      case Type::Newbie:
      case Type::Normal:
        return _eventTimeObj.setActive(false);
      case Type::Event:
        _eventEnd = _board->end_at;
        break;
      case Type::Target:
        // Target boards end at a time held in the player's own row, unlike event boards, whose end
        // belongs to the board itself.
        _eventEnd = row ? row->end_at : 0;
        break;
    }
    _eventTimeObj.setActive(true);
    _eventTimer.setTime(_eventEnd);
    // OnTickEvent formats the time left until _eventEnd, so that field must be set before this
    // point. With less than 1 left, the ended text is shown at once.
    TimeControl::getRemainTime(_eventEnd) < 1 ? _eventTimeText.set(Locale::get("ATTENDANCE.EVENT_TIME_END"))
                                              : OnTickEvent();
  }

  void OnTickRefresh() {
    _refreshTimeText.set(
        TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, TimeControl::getClientNextDayStartByGame()));
  }

  void OnTickEvent() {
    _eventTimeText.set(Locale::getValue(
        "ATTENDANCE.EVENT_TIME", TimeControl::getRemainTimeStr(TimeControl::TimeStrType::d_HH_mm_ss, _eventEnd)));
  }

  /// The reward step of a reward opening; it always lowers the overlay that the flow raised.
  void buildRewardPopup() {
    showGrantedRewards(_board);
    LoadingManager::endLoading(LoadingManager::LoadingType::Server);
  }

  ui::Nested<SlotResultRewardBtn> _rewardSlot = child("rewardSlot");
  ui::Node _rewardCheck = child("rewardCheck");
  ui::Clip _rewardCheckAnim = child("rewardCheck/checkAnim");
  ui::Text _boardTitleText = child("boardTitleText");
  ui::Text _descText = child("descText");
  ui::Text _speechText = child("speechText");
  ui::Text _refreshTimeText = child("refreshTimeText");
  UITypeSetting _attendanceTypeSetting = child("themeObj");
  ui::Node _themeObj = child("themeObj");
  ui::Node _eventTimeObj = child("eventTimeObj");
  ui::Text _eventTimeText = child("eventTimeObj/eventTimeText");
  std::vector<ui::Nested<SlotAttendanceReward>> _slotList = childrenOf("days");
  RemainTimer _refreshTimer;
  RemainTimer _eventTimer;
  // Kept after activation because the stamp's callback needs it to work out the rewards.
  Ref<AttendanceModel> _board;
  int64_t _eventEnd = 0;
  bool _isReward = false;
};

/// The board that the attendance flow opens.
class PopupAttendanceNew final : public PopupAttendanceBoard, public PopupAttendanceNewScreen {
 public:
  using PopupAttendanceBoard::PopupAttendanceBoard;
};

/// A plain board; nothing opens it yet.
class PopupAttendance final : public PopupAttendanceBoard {
 public:
  using PopupAttendanceBoard::PopupAttendanceBoard;

 private:
  bool isFlowBoard() const override { return false; }
};

/// A board with the decorations of an event; nothing opens it yet.
class PopupAttendanceEvent final : public PopupAttendanceBoard {
 public:
  using PopupAttendanceBoard::PopupAttendanceBoard;

 private:
  bool isFlowBoard() const override { return false; }
  // Consulted only once isFlowBoard has returned false, so this override works together with the
  // one above.
  bool isEventBoard() const override { return true; }
};

// Uses the board of the player's first attendance row, or board 1 when there are no rows.
Param sampleBoard() {
  const auto rows = AttendanceDataSet::getPlayerAttendanceList();
  const int id = rows.empty() ? 1 : rows.front()->attendance_id;
  return PopupAttendanceNewScreen::MakeParam(AttendanceDataSet::getAttendanceModel(id), false);
}

// Registration happens as a side effect of initialising this constant. The && chain runs in order,
// so a popup is registered only if the add before it returned true.
const auto registered =
    UIMeta::popup<PopupAttendanceNew>(UI::Type::AttendanceNew, "attendance/PopupAttendanceNew")
        .sample(sampleBoard)
        .add() &&
    UIMeta::popup<PopupAttendance>(UI::Type::Attendance, "attendance/PopupAttendance").sample(sampleBoard).add() &&
    UIMeta::popup<PopupAttendanceEvent>(UI::Type::AttendanceEvent, "attendance/PopupAttendanceEvent")
        .sample(sampleBoard)
        .add();

}  // namespace
