/*
 * Sends the plays, mission claims and score claims of the events to the server and takes in the
 * replies. Each public function parks its callback in `slots` and then sends; the matching handler
 * stores the event progress, handles the rewards and only then finishes the slot, so a callback
 * already finds the new state in the data sets. A failure callback is not parked but handed to
 * `send` as `afterFailure`. The handlers get nothing but the reply, so whatever a caller is to
 * learn must come through its slot or a data set.
 */
#include "game/data/event/EventDungeonModel.h"
#include "game/data/event/EventSeasonalModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data/pass/PassModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/logic/EventLogic.h"
#include "game/logic/Operation.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "util/MM.h"

namespace EventLogic {

using namespace Operation;

namespace {

// A new call overwrites the callback that its slot held before. `_ovenCb` serves both oven
// operations and `_allClearCb` the seasonal, dungeon and short claims, so each of these groups has
// room for one waiting caller.
struct Slots {
  Callback<> _ovenCb, _starMachineCb, _miniGameMissionCb, _allClearCb;
  Callback<int> _rouletteCb, _blueMarbleCb;
  Callback<Ref<ResultItem>> _shortMiniGameCb, _nextStageCb;
  Callback<RefList<ResultItem>> _scoreRewardCb;
} slots;

// Takes the rows of all three events whichever one was played, so no handler needs to know the
// `isSeasonal` its request was sent with.
void storeProgress(const Response& res) {
  EventDataSet::SetPlayerSeasonal(res.json[PlayerEventSeasonal::KEY]);
  EventDataSet::SetPlayerDungeon(res.json[PlayerEventDungeon::KEY]);
  EventDataSet::SetPlayerShort(res.json[PlayerEventShort::KEY]);
}

/// A bake changes the event's state without a cost to carry it, so the reply may carry it by itself.
void applyPlay(const Response& res) {
  storeProgress(res);
  // `missions` keeps its default here, while the mission claims and the short event's games switch
  // it off. The season pass is stored inside this call, ahead of the message that announces it
  // below.
  const auto applied =
      applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList,
                  {.between = [&] { PassDataSet::SetPlayerPassSeason(res.json[PlayerPassSeason::KEY]); }});
  // The slots of the plays carry no rewards, so this list has to be set before the handler
  // finishes the slot.
  EventDataSet::SetMiniGameRewardList(applied);
  MM::pub(MM::Key::PassSeasonUpdate);
}

}  // namespace

static void AfterRoulette(const Response& res) {
  applyPlay(res);
  // The reply counts sectors from 1 and the callback from 0: a `roulette_slot_id` of 1 arrives as
  // 0, and 4 as 3.
  finishEndFirst(slots._rouletteCb, res.json["roulette_slot_id"].asInt() - 1);
}

void roulette(bool isSeasonal, int id, Callback<int> cb, bool useMulti, Callback<> failCb) {
  slots._rouletteCb = std::move(cb);
  send("event/roulette", {{"is_seasonal", isSeasonal}, {"id", id}, {"use_multi", useMulti}}, AfterRoulette,
       {.afterFailure = std::move(failCb)});
}

static void AfterOven(const Response& res) {
  applyPlay(res);
  finishEndFirst(slots._ovenCb);
}

void ovenStack(bool isSeasonal, int id, bool isMax, Callback<> cb, Callback<> failCb) {
  slots._ovenCb = std::move(cb);
  send("event/oven_stack", {{"is_seasonal", isSeasonal}, {"id", id}, {"is_max", isMax}}, AfterOven,
       {.afterFailure = std::move(failCb)});
}

void ovenComplete(bool isSeasonal, int id, Callback<> cb, Callback<> failCb) {
  slots._ovenCb = std::move(cb);
  send("event/oven_complete", {{"is_seasonal", isSeasonal}, {"id", id}}, AfterOven,
       {.afterFailure = std::move(failCb)});
}

static void AfterStarMachine(const Response& res) {
  applyPlay(res);
  finishEndFirst(slots._starMachineCb);
}

void starMachine(bool isSeasonal, int id, bool useMulti, Callback<> cb, Callback<> failCb) {
  slots._starMachineCb = std::move(cb);
  send("event/starmachine", {{"is_seasonal", isSeasonal}, {"id", id}, {"use_multi", useMulti}}, AfterStarMachine,
       {.afterFailure = std::move(failCb)});
}

static void AfterBlueMarble(const Response& res) {
  applyPlay(res);
  // The same shift as for the roulette: one eye on the die becomes face 0, and six eyes become
  // face 5.
  finishEndFirst(slots._blueMarbleCb, res.json["dice_result_eyes"].asInt() - 1);
}

void blueMarble(bool isSeasonal, int id, Callback<int> cb, Callback<> failCb) {
  slots._blueMarbleCb = std::move(cb);
  send("event/bluemarble", {{"is_seasonal", isSeasonal}, {"id", id}}, AfterBlueMarble,
       {.afterFailure = std::move(failCb)});
}

static void AfterMiniGameMissionClear(const Response& res) {
  storeProgress(res);
  // Kept apart from the `MiniGameRewardList` of the plays. The callback takes no argument, so its
  // owner reads the rewards from here.
  EventDataSet::SetRewardList(applyResult(res, {.missions = false}));
  finishEndFirst(slots._miniGameMissionCb);
}

void miniGameMissionClear(bool isSeasonal, Callback<> cb) {
  slots._miniGameMissionCb = std::move(cb);
  // The path alone tells the server which event is meant; the plays send an `is_seasonal` field
  // instead.
  send(isSeasonal ? "event/seasonal_miniGame_mission_clear" : "event/dungeon_miniGame_mission_clear", {},
       AfterMiniGameMissionClear);
}

static void AfterMissionAllClear(const Response& res) {
  storeProgress(res);
  // All three are stored each time, because this one handler answers the seasonal, the dungeon and
  // the short claim.
  MissionDataSet::SetPlayerMissionSeasonalEvent(res.json["player_mission_event_seasonal_list"]);
  MissionDataSet::SetPlayerMissionDungeonEvent(res.json["player_mission_event_dungeon_list"]);
  MissionDataSet::SetMissionEventShort(res.json["player_mission_event_short"]);
  MissionDataSet::SetRewardList(ResultItemUtil::MergeResultItemList(
      applyResult(res, ResultItemUtil::setResultItemAndGetAcquireList, {.missions = false})));
  // Runs once the three lists above are in place, and before the message, so that listeners look
  // at the finished state.
  MissionDataSet::CheckExistCanClear();
  MM::pub(MM::Key::EventMissionUpdate);
  finishEndFirst(slots._allClearCb);
}

void missionAllClear(bool isSeasonal, Callback<> cb) {
  slots._allClearCb = std::move(cb);
  send(isSeasonal ? "event/seasonal_mission_all_clear" : "event/dungeon_mission_all_clear", {}, AfterMissionAllClear);
}

void shortMissionAllClear(Callback<> cb) {
  slots._allClearCb = std::move(cb);
  send("event/short_mission_all_clear", {}, AfterMissionAllClear);
}

static void AfterShortMiniGame(const Response& res) {
  storeProgress(res);
  // `applyResult` is an argument of `finish`, so the reward has been applied before the callback
  // can run.
  finish(slots._shortMiniGameCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missions = false}));
}

void EventShortMiniGameOpen(int objId, Callback<Ref<ResultItem>> cb, Callback<> failCb) {
  slots._shortMiniGameCb = std::move(cb);
  send("event/short_mini_game", {{"obj_id", objId}}, AfterShortMiniGame, {.afterFailure = std::move(failCb)});
}

static void AfterNextFloor(const Response& res) {
  storeProgress(res);
  finish(slots._nextStageCb, applyResult(res, ResultItemUtil::setResultItemAndGetAcquireOne, {.missions = false}));
}

void EventShortMiniGameNextFloor(int floor, Callback<Ref<ResultItem>> cb) {
  slots._nextStageCb = std::move(cb);
  send("event/short_mini_game_next_floor", {{"floor", floor}}, AfterNextFloor);
}

static void AfterGetShortScoreReward(const Response& res) {
  storeProgress(res);
  // Nothing is applied to the player here; the list is only built for the caller. Without a
  // current short event it stays empty, and the slot is finished all the same.
  const auto event = EventDataSet::getNowShortModel();
  RefList<ResultItem> rewards;
  if (event) {
    // Depends on `storeProgress` having run: if the reply brings a `score_reward` of 3, the rows
    // are looked up for 3 and not for the value held before the claim.
    for (const auto& row :
         EventDataSet::GetEventShortScoreModelList(event->id, EventDataSet::playerEventShort()->score_reward)) {
      rewards.push_back(ResultItemUtil::MakeResultItem(row->reward_type, row->reward_id, row->reward_value));
    }
  }
  finish(slots._scoreRewardCb, rewards);
}

void GetShortScoreReward(Callback<RefList<ResultItem>> cb) {
  slots._scoreRewardCb = std::move(cb);
  send("event/short_score_reward", {}, AfterGetShortScoreReward);
}

}  // namespace EventLogic
