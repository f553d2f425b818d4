#include "game/logic/LostReply.h"

#include "game/data/player/PlayerStageInfo.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/Operation.h"
#include "game/scene/GameMain.h"

namespace LostReply {
namespace {

constexpr double Pause = 5;  // real seconds

engine::RoutineHandle waiting;

void storeMissions(const Response& res) {
  MissionDataSet::SetMissionPage(res.json);
  MissionDataSet::CheckExistCanClear();
}

engine::Routine catchUp() {
  co_await engine::realSeconds(Pause);
  if (PlayerStageInfo::SyncStop) co_return;
  Operation::send("mission/page", {}, storeMissions, {.background = true, .onFailure = [](const Response&) {}});
}

}  // namespace

bool mayHaveSucceeded(const Response& failure) {
  return failure.statusCode == 0 || (failure.statusCode == 500 && failure.message == "DATA_PARSE_ERROR");
}

void catchUpAfter(const Response& failure) {
  if (mayHaveSucceeded(failure) && GameMain::exists() && !waiting.isRunning())
    waiting = GameMain::startRoutine(catchUp());
}

}  // namespace LostReply
