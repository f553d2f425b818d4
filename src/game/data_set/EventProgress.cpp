/*
 * Keeps the player's side of the events in memory: one record for each kind of event, the shop and
 * trading rows, and the rewards still to be shown. Records are replaced whole, while rows are
 * merged into tables by their keys. All of it sits in one file-local object, so a single
 * assignment can forget everything. The getters only read that object, and the event tables are
 * not consulted.
 */
#include "game/data/Table.h"
#include "game/data/event/EventHotTimeModel.h"
#include "game/data/event/EventShortModel.h"
#include "game/data_set/EventDataSet.h"
#include "game/reward/ResultItem.h"

namespace EventDataSet {
namespace {

// A new field placed here is cleared by resetProgress without further work, provided its default
// value means "nothing yet".
struct Progress {
  Ref<PlayerEventSeasonal> seasonal;
  Ref<PlayerEventDungeon> dungeon;
  Ref<PlayerEventShort> shortEvent;
  Ref<PlayerEventHotTime> hotTime;
  Table<PlayerEventSeasonalShop, &PlayerEventSeasonalShop::contents_id, &PlayerEventSeasonalShop::shop_id> seasonalShop;
  Table<PlayerEventDungeonShop, &PlayerEventDungeonShop::contents_id, &PlayerEventDungeonShop::shop_id> dungeonShop;
  Table<PlayerEventShortShop, &PlayerEventShortShop::contents_id, &PlayerEventShortShop::shop_id> shortShop;
  // Keyed by event and floor only, so a floor has one player row, whereas the trading table has a
  // row for each idx on the floor.
  Table<PlayerEventShortTrading, &PlayerEventShortTrading::contents_id, &PlayerEventShortTrading::floor> trading;
  int rewardSeasonalRank = 0;
  RefList<ResultItem> rewardList;
  RefList<ResultItem> miniGameRewardList;
} progress;

}  // namespace

// Also drops a pending rank and both reward lists, not just the records and rows.
void resetProgress() { progress = {}; }

Ref<PlayerEventSeasonal> playerEventSeasonal() { return progress.seasonal; }

Ref<PlayerEventDungeon> playerEventDungeon() { return progress.dungeon; }

Ref<PlayerEventShort> playerEventShort() { return progress.shortEvent; }

Ref<PlayerEventHotTime> playerEventHotTime() { return progress.hotTime; }

void SetPlayerSeasonal(const Json& json) { replaceFrom(progress.seasonal, json); }

void SetPlayerDungeon(const Json& json) { replaceFrom(progress.dungeon, json); }

void SetPlayerShort(const Json& json) { replaceFrom(progress.shortEvent, json); }

void SetPlayerHotTime(const Json& json) { replaceFrom(progress.hotTime, json); }

// This overload takes a record that is already built. An empty Ref is ignored, so it cannot be
// used to clear the record; resetProgress does that.
void SetPlayerSeasonal(const Ref<PlayerEventSeasonal>& record) {
  if (record) progress.seasonal = record;
}

void SetPlayerDungeon(const Ref<PlayerEventDungeon>& record) {
  if (record) progress.dungeon = record;
}

void SetPlayerShort(const Ref<PlayerEventShort>& record) {
  if (record) progress.shortEvent = record;
}

void SetPlayerSeasonalShop(const Json& json) { progress.seasonalShop.merge(json); }

void SetPlayerDungeonShop(const Json& json) { progress.dungeonShop.merge(json); }

void SetPlayerShortShop(const Json& json) { progress.shortShop.merge(json); }

void SetPlayerShortTrading(const Json& json) { progress.trading.merge(json); }

// The key pair needs the event id as well, because the same shop id may occur under several
// events.
Ref<PlayerEventSeasonalShop> GetPlayerEventSeasonalShop(int id, int shopId) {
  return progress.seasonalShop.find(id, shopId);
}

Ref<PlayerEventDungeonShop> GetPlayerEventDungeonShop(int id, int shopId) {
  return progress.dungeonShop.find(id, shopId);
}

Ref<PlayerEventShortShop> GetPlayerEventShortShop(int id, int shopId) { return progress.shortShop.find(id, shopId); }

Ref<PlayerEventShortTrading> GetPlayerEventShortTrading(int id, int floor) { return progress.trading.find(id, floor); }

int rewardSeasonalRank() { return progress.rewardSeasonalRank; }

// Stores any value as given, so passing 0 withdraws a pending rank.
void setRewardSeasonalRank(int rank) { progress.rewardSeasonalRank = rank; }

RefList<ResultItem> RewardList() { return progress.rewardList; }

// Replaces the former list rather than adding to it. An empty list is stored too, which is how old
// rewards are cleared.
void SetRewardList(RefList<ResultItem> rewardList) { progress.rewardList = std::move(rewardList); }

RefList<ResultItem> MiniGameRewardList() { return progress.miniGameRewardList; }

void SetMiniGameRewardList(RefList<ResultItem> rewardList) { progress.miniGameRewardList = std::move(rewardList); }

}  // namespace EventDataSet
