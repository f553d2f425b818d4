/*
 * Loads the attendance boards, takes in what a counted day has paid, and shows the boards one
 * popup at a time. attendancePage stores the reply and, when a day was processed, starts a routine
 * that shows the paid boards before it calls back; loadPage only stores. The popups are paced by
 * the AttendanceFlow lock, which is taken here and released when a popup closes.
 */
#include "game/logic/AttendanceLogic.h"

#include <array>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIType.h"
#include "engine/core/Routine.h"
#include "game/data/attendance/AttendanceModel.h"
#include "game/data/mission/MissionModel.h"
#include "game/data_set/AttendanceDataSet.h"
#include "game/data_set/MailDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/Operation.h"
#include "game/scene/GameMain.h"
#include "game/screens/Event.h"
#include "platform/PluginManager.h"
#include "platform/Web3Manager.h"
#include "util/Lock.h"
#include "util/TimeControl.h"

namespace AttendanceLogic {

using namespace Operation;

namespace {

// Attendance totals that are logged as events: a total of 7 sends "attendance_7", a total of 8
// sends nothing.
constexpr std::array<int64_t, 9> ReportedDays{1, 2, 3, 4, 5, 6, 7, 10, 14};

struct Slots {
  Callback<> pageCb, loadCb;
} slots;

// Newbie and Normal boards exclude each other, so a player sees one kind or the other. An Event
// board runs by the dates of its model, with its start passed and its end still ahead, while a
// Target board ends by the date in the player's own row.
bool isCurrent(const AttendanceModel& board, const PlayerAttendance& row) {
  using enum AttendanceModel::AttendanceType;
  switch (board.type) {
    case Newbie:
      return AttendanceDataSet::IsPlayerNewbie();
    case Normal:
      return !AttendanceDataSet::IsPlayerNewbie();
    case Event:
      return TimeControl::getRemainTime(board.start_at) < 0 && TimeControl::getRemainTime(board.end_at) > 0;
    case Target:
      return TimeControl::getRemainTime(row.end_at) > 0;
  }
  return false;
}

/// The boards that have just paid, or else the current ones. Each popup releases the lock when it closes.
engine::Routine showBoards(bool isReward) {
  for (const auto& row : AttendanceDataSet::getPlayerAttendanceList()) {
    const auto board = AttendanceDataSet::getAttendanceModel(row->attendance_id);
    // Rows without a model are skipped. After a payment the is_processed mark alone decides, so a
    // paid board is shown even if it is no longer current.
    if (!board || !(isReward ? row->is_processed : isCurrent(*board, *row))) continue;
    Lock::start(Lock::Key::AttendanceFlow);
    // The lock is taken before the popup opens, so that a close can't come ahead of it. If the
    // popup does not open, nobody else would release the lock and the wait below would never end.
    if (!UIManager::show(UI::Type::AttendanceNew, PopupAttendanceNewScreen::MakeParam(board, isReward)))
      Lock::end(Lock::Key::AttendanceFlow);
    co_await Lock::released(Lock::Key::AttendanceFlow);
    co_await engine::nextFrame();  // the popup must be gone before it opens again
  }
}

engine::Routine AttendancePopupEnumerator() {
  const int64_t days = MissionDataSet::getMissionTotalCount(MissionModel::Objective::Attendance);
  if (contains(ReportedDays, days)) PluginManager::LogEvent(fmt::format("attendance_{}", days));
  co_await showBoards(true);
  finish(slots.pageCb);
}

engine::Routine AttendancePopupShowEnumerator() {
  co_await showBoards(false);
  endOverlay();
}

}  // namespace

static void afterAttendancePageResponse(const Response& res) {
  AttendanceDataSet::initAndUpdateAttendance(res.json);
  applyResult(res);
  MailDataSet::SetExistNewMail(res.json);
  // With nothing processed there is no board to show, so the callback runs at once; otherwise the
  // routine calls it after the last popup has closed.
  if (!res.json["is_processed"].asBool(false)) return finish(slots.pageCb);
  GameMain::startRoutine(AttendancePopupEnumerator());
}

void attendancePage(Callback<> cb, Callback<> failCb) {
  slots.pageCb = std::move(cb);
  send("attendance/page", {}, afterAttendancePageResponse, {.afterFailure = std::move(failCb)});
}

static void afterLoadAttendancePageResponce(const Response& res) {
  AttendanceDataSet::initAndUpdateAttendance(res.json);
  finish(slots.loadCb);
}

void loadPage(Callback<> cb) {
  slots.loadCb = std::move(cb);
  send("attendance/load", {}, afterLoadAttendancePageResponce);
}

void showAttendancePopup() { GameMain::startRoutine(AttendancePopupShowEnumerator()); }

void attendanceNextDay() {
  // The call passes no callbacks, which also empties pageCb.
  if (!UIManager::isFirstInPageChk && AttendanceDataSet::refreshAt() < 1) attendancePage();
}

}  // namespace AttendanceLogic
