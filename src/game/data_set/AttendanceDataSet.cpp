/*
 * Keeps the attendance boards, their day rewards and the player's progress on each board.
 * `InitModel` loads the tables and notes which board is the normal one; the player's rows come
 * later from replies, and a player without a row on the normal board counts as new. The refresh
 * time only records when rows were loaded; callers read it to decide on loading again.
 */
#include "game/data_set/AttendanceDataSet.h"

#include "game/data/Table.h"
#include "game/data/attendance/AttendanceModel.h"
#include "util/TimeControl.h"

namespace AttendanceDataSet {
namespace {

struct State {
  Table<AttendanceModel, &AttendanceModel::id> boards;
  Table<AttendanceItemModel, &AttendanceItemModel::attendance_id, &AttendanceItemModel::idx> days;
  Table<PlayerAttendance, &PlayerAttendance::attendance_id> player;
  // Stands when the table has no board of type Normal.
  int normalAttendanceModelIdx = 2;
  int64_t refreshAt = -1;
} state;

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("attendance_model_set");
  // Also puts the refresh time back to -1, which marks the player's rows as due.
  state = {};
  state.boards.load(set["attendance_model"]);
  state.days.load(set["attendance_item_model"]);
  for (const auto& board : state.boards.list()) {
    // With several normal boards the last one in the list wins.
    if (board->type == AttendanceModel::AttendanceType::Normal) state.normalAttendanceModelIdx = board->id;
  }
}

RefList<AttendanceModel> getAttendanceModelList() { return state.boards.list(); }

Ref<AttendanceModel> getAttendanceModel(int attendanceId) { return state.boards.find(attendanceId); }

RefList<AttendanceItemModel> getAttendanceItemModelList(int attendanceId) { return state.days.list(attendanceId); }

Ref<AttendanceItemModel> getAttendanceItemModel(int attendanceId, int idx) {
  return state.days.find(attendanceId, idx);
}

void initAndUpdateAttendance(const Json& json) {
  setPlayerAttendance(json);
  // Only this path stamps the time; `setPlayerAttendance` alone leaves it as it was.
  state.refreshAt = TimeControl::getCurrentServerTime();
}

void setPlayerAttendance(const Json& json) { state.player.load(json["player_attendance"]); }

RefList<PlayerAttendance> getPlayerAttendanceList() { return state.player.list(); }

Ref<PlayerAttendance> getPlayerAttendance(int attendanceId) { return state.player.find(attendanceId); }

// Also true before any player rows have been loaded.
bool IsPlayerNewbie() { return !state.player.find(state.normalAttendanceModelIdx); }

int64_t refreshAt() { return state.refreshAt; }

void setRefreshAt(int64_t time) { state.refreshAt = time; }

}  // namespace AttendanceDataSet
