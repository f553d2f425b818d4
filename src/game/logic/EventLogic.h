#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "control/network/Response.h"

struct ResultItem;

/// The operations of the timed events. Their mini-games and mission claims are in EventMiniGames.cpp.
namespace EventLogic {

/// Shows the notices when there are any, and calls back once they are closed.
void bannerListPage(Callback<> cb = {}, Callback<> failCb = {});
void eventList(ResponseHandler cb, Callback<> failCb = {});
/// Nothing in the game calls it: the list's reply (`EventDataSet::EventLoaded`) brings every event whole.
void eventData(ResponseHandler cb, const std::vector<int>& eventIds);
/// Sent for the event checksum that its reply carries.
void Refresh();

/// For the daily reset. A failure is sent again a few times before the player hears of it.
void CheckEventStart(Callback<> cb = {});

void SeasonalEventPage(Callback<> cb);
void DungeonEventPage(Callback<> cb);
void ShortEventPage(Callback<> cb);

void DungeonPage(Callback<> cb);
void DungeonBattleStart(int floor, Callback<> cb);
/// `level` is what the boss had reached. `failCb` runs after the error has been shown.
void DungeonBattleEnd(int battleId, int level, Callback<> cb, Callback<> failCb = {});
void DungeonSweep(int floor, int count, Callback<> cb);

// `cb` receives the first of the steps that were paid.
void getSeasonalAchieveReward(int slotId, Callback<int> cb);
void getDungeonAchieveReward(int slotId, Callback<int> cb);

// `pickId` is the player's choice for an item that offers one; `cb` receives what was gained.
void seasonalBuy(int seasonalEventId, int shopId, int pickId, int count, Callback<RefList<ResultItem>> cb);
void dungeonBuy(int dungeonEventId, int shopId, int pickId, int count, Callback<RefList<ResultItem>> cb);
void ShortBuy(int shortEventId, int shopId, int pickId, int count, Callback<Ref<ResultItem>> cb);
void ShortTrade(int shortEventId, int floor, int idx, int pickId, Callback<RefList<ResultItem>> cb);

void rankingEventSeasonal(Callback<> cb);

// The mini-games of the seasonal and the dungeon event. What a play won is in `EventDataSet::MiniGameRewardList`.
// Each `failCb` runs after a refusal or failure has been shown, so that a game can let go of its lock or auto play.

/// `cb` receives the sector, from 0.
void roulette(bool isSeasonal, int id, Callback<int> cb, bool useMulti, Callback<> failCb = {});
void ovenStack(bool isSeasonal, int id, bool isMax, Callback<> cb, Callback<> failCb = {});
void ovenComplete(bool isSeasonal, int id, Callback<> cb, Callback<> failCb = {});
void starMachine(bool isSeasonal, int id, bool useMulti, Callback<> cb, Callback<> failCb = {});
/// `cb` receives the face of the die, from 0.
void blueMarble(bool isSeasonal, int id, Callback<int> cb, Callback<> failCb = {});
void miniGameMissionClear(bool isSeasonal, Callback<> cb);

// Claims every mission that is done; the rewards are in `MissionDataSet`.
void missionAllClear(bool isSeasonal, Callback<> cb);
void shortMissionAllClear(Callback<> cb);

void EventShortMiniGameOpen(int objId, Callback<Ref<ResultItem>> cb, Callback<> failCb = {});
void EventShortMiniGameNextFloor(int floor, Callback<Ref<ResultItem>> cb);
/// Claims the next score step. Its rewards go to the mailbox; `cb` receives them as the table lists them.
void GetShortScoreReward(Callback<RefList<ResultItem>> cb);

}  // namespace EventLogic
