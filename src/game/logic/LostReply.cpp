/*
 * Brings the client back in step after a reply was lost. catchUpAfter queues a reread and starts
 * one delayed routine; that routine reads the missions, runs the queued rereads and, if there were
 * any, reads the wallet last. Failures that arrive during the pause share one round: losses at 0
 * and 3 seconds are both read at 5.
 */
#include "game/logic/LostReply.h"

#include <vector>

#include "control/network/Comm.h"
#include "game/data/player/PlayerStageInfo.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/Operation.h"
#include "game/scene/GameMain.h"
#include "util/MM.h"

namespace LostReply {
namespace {

constexpr double Pause = 5;  // real seconds

engine::RoutineHandle waiting;
std::vector<Callback<>> rereads;

void storeMissions(const Response& res) {
  MissionDataSet::SetMissionPage(res.json);
  MissionDataSet::CheckExistCanClear();
}

/// Only the wallet of the whole account: the rest of it is the client's own, or was not touched.
void storeWallet(const Response& res) {
  PlayerDataSet::setPlayerCash(res.json["player_cash"]);
  // Without a resource object, just the cash is updated and no change key is published.
  if (!res.json["player_resource"].isObject()) return;
  PlayerDataSet::SetPlayerResource(res.json["player_resource"]);
  for (const auto key :
       {MM::Key::ChangeEssence, MM::Key::ChangeEquipmentOrb, MM::Key::ChangeMagicite, MM::Key::ChangeCore,
        MM::Key::ChangeFamiliarMagicite, MM::Key::ChangeRaidPoint, MM::Key::ChangePowerStar})
    MM::pub(key);
}

engine::Routine catchUp() {
  co_await engine::realSeconds(Pause);
  // Emptying the queue before the SyncStop check drops these rereads when syncing has stopped, and
  // leaves anything queued later to a new round.
  const auto due = std::exchange(rereads, {});
  if (PlayerStageInfo::SyncStop) co_return;
  read("mission/page", {}, storeMissions);
  for (const auto& reread : due) reread();
  if (!due.empty()) read("player/main", {}, storeWallet);
}

}  // namespace

bool mayHaveSucceeded(const Response& failure) {
  // Status 0 means no answer came; an ordinary 500 does not count, unless its message says the
  // reply was unreadable.
  return failure.statusCode == 0 || (failure.statusCode == 500 && failure.message == Comm::ParseError);
}

void catchUpAfter(const Response& failure, Callback<> reread) {
  if (!mayHaveSucceeded(failure) || !GameMain::exists()) return;
  if (reread) rereads.push_back(std::move(reread));
  if (!waiting.isRunning()) waiting = GameMain::startRoutine(catchUp());
}

void read(std::string path, Form params, ResponseHandler store) {
  // The handler does nothing on purpose: its presence replaces the common error handling, and a
  // background send has no overlay to lower.
  Operation::send(std::move(path), std::move(params), std::move(store),
                  {.background = true, .onFailure = [](const Response&) {}});
}

}  // namespace LostReply
