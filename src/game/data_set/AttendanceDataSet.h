#pragma once

#include <cstdint>

#include "base/Ref.h"

struct AttendanceItemModel;
struct AttendanceModel;
class Json;
struct PlayerAttendance;

namespace AttendanceDataSet {

void InitModel(const Json& json);
/// Every board. Nothing in the game calls it.
RefList<AttendanceModel> getAttendanceModelList();
Ref<AttendanceModel> getAttendanceModel(int attendanceId);
/// A board's day rewards in table order. Nothing in the game calls it.
RefList<AttendanceItemModel> getAttendanceItemModelList(int attendanceId);
Ref<AttendanceItemModel> getAttendanceItemModel(int attendanceId, int idx);

// Both take a whole reply; one without rows leaves the player with none.
void initAndUpdateAttendance(const Json& json);
void setPlayerAttendance(const Json& json);
RefList<PlayerAttendance> getPlayerAttendanceList();
Ref<PlayerAttendance> getPlayerAttendance(int attendanceId);
/// Until the server has put the player on the normal board.
bool IsPlayerNewbie();

/// When the player's rows were last loaded; below 1 they are due to be loaded again.
int64_t refreshAt();
void setRefreshAt(int64_t time);

}  // namespace AttendanceDataSet
