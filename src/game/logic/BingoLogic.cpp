/*
 * Sends the bingo requests and stores the board that each reply brings. Opening a cell and
 * claiming the achievement reward share afterOpen and hand their items to a callback, while a
 * stage change has no callback and announces itself by messages.
 */
#include "game/logic/BingoLogic.h"

#include "game/data/event/PlayerBingo.h"
#include "game/data_set/BingoDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "util/MM.h"

namespace BingoLogic {

using namespace Operation;

namespace {

struct Slots {
  Callback<RefList<ResultItem>> _bingoOpenCb, _bingoAchieveOpenCb;
} slots;

// The board is stored before the callback runs, so the caller can redraw from it. Missions in
// these replies are left alone.
void afterOpen(const Response& res, const Callback<RefList<ResultItem>>& slot) {
  const auto items = applyResult(res, {.missions = false});
  BingoDataSet::SetPlayerBingo(res.json[PlayerBingo::KEY]);
  finishEndFirst(slot, items);
}

}  // namespace

void BingoOpen(int objId, Callback<RefList<ResultItem>> cb) {
  slots._bingoOpenCb = std::move(cb);
  send("bingo/bingo_open", {{"obj_id", objId}}, [](const Response& res) { afterOpen(res, slots._bingoOpenCb); });
}

void GetAchieveReward(Callback<RefList<ResultItem>> cb) {
  slots._bingoAchieveOpenCb = std::move(cb);
  send("bingo/bingo_achieve_open", {}, [](const Response& res) { afterOpen(res, slots._bingoAchieveOpenCb); });
}

static void AfterStageChange(const Response& res) {
  endOverlay();
  BingoDataSet::SetPlayerBingo(res.json[PlayerBingo::KEY]);
  applyMissions(res);
  // The check for clearable missions needs the missions just applied, and the messages come last
  // so that their listeners find the new board and missions.
  MissionDataSet::CheckExistCanClear();
  MM::pub(MM::Key::BingoNextStage);
  MM::pub(MM::Key::BingoChange);
}

void NextStage() { send("bingo/next_stage", {}, AfterStageChange); }

}  // namespace BingoLogic
