/*
 * Stores the ranking boards that the replies deliver, each as the viewer's own row plus a table of
 * listed rows. All boards share one template, and the functions below only bind a board to its
 * public names. The own row and the list are set by separate calls and do not touch each other, so
 * either can be newer. Lists are sorted when they are read, not when they are stored. Nothing
 * expires by itself: data stays until a setter replaces it or reset drops it all.
 */
#include "game/data_set/RankingDataSet.h"

#include "base/Containers.h"
#include "control/ui/UIMeta.h"
#include "game/data/Table.h"
#include "game/data/ranking/RankingItem.h"

namespace RankingDataSet {
namespace {

// One ranking with its row type. The row type must have a rank member, which serves both as the
// table key and as the sort order.
template <class Row>
struct Board {
  // Null until its setter has received a row. It is kept apart from the list, so a player ranked
  // below the listed rows can still have one.
  Ref<Row> own;
  // Keyed by rank and not by player, so a lookup answers who holds a place, not where someone
  // stands.
  Table<Row, &Row::rank> rows;

  // Sorts the list taken from the table, so the order in which the reply sent the rows does not
  // matter: ranks 3, 1, 2 come out as 1, 2, 3. The work is repeated on each call, so a screen
  // should hold on to the result while it walks it.
  RefList<Row> byRank() const {
    auto list = rows.list();
    sortBy(list, [](const auto& row) { return row->rank; });
    return list;
  }
};

// Boards with the same row type stay separate members, because a daily and a seasonal list both
// start at rank 1 and would overwrite each other in one table.
struct State {
  Board<RankingItemStage> stage;
  Board<RankingItemArena> arena;
  // Shares the arena's row type, but has no functions for an own row, so that field stays null
  // here.
  Board<RankingItemArena> arenaLeague;
  Board<RankingItemTower> tower;
  Board<RankingItemHero> hero;
  Board<RankingItemWasteland> wasteland;
  Board<RankingItemEvent> eventSeasonal;
  Board<RankingItemEvent> eventSeasonalDaily;
  Board<RankingItemEvent> eventDungeon;
  Board<RankingItemEvent> eventDungeonDaily;
  Board<RankingItemGuildFame> fame;
  Board<RankingItemGuildBoss> guildBoss;
} state;

}  // namespace

// Replaces the state with an empty one, which drops the own rows as well as the lists, the guild
// boards included.
void reset() { state = {}; }

Ref<RankingItemStage> myRankingStage() { return state.stage.own; }

// Goes through replaceFrom, so a reply without the row leaves the last known standing in place.
// The other personal boards do the same.
void setMyRankingStage(const Json& row) { replaceFrom(state.stage.own, row); }

void setRankingStageList(const Json& rows) { state.stage.rows.load(rows); }

// Null when the loaded list has no row for that rank, for example rank 101 in a list of 100.
Ref<RankingItemStage> getRankingStage(int rank) { return state.stage.rows.find(rank); }

RefList<RankingItemStage> getRankingStageList() { return state.stage.byRank(); }

Ref<RankingItemArena> myRankingArena() { return state.arena.own; }

void setMyRankingArena(const Json& row) { replaceFrom(state.arena.own, row); }

void setRankingArenaList(const Json& rows) { state.arena.rows.load(rows); }

Ref<RankingItemArena> getRankingArena(int rank) { return state.arena.rows.find(rank); }

RefList<RankingItemArena> getRankingArenaList() { return state.arena.byRank(); }

// Writes only the league list; the plain arena list and the player's arena row are left as they
// are.
void setRankingArenaLeagueList(const Json& rows) { state.arenaLeague.rows.load(rows); }

Ref<RankingItemArena> getRankingArenaLeague(int rank) { return state.arenaLeague.rows.find(rank); }

RefList<RankingItemArena> getRankingArenaLeagueList() { return state.arenaLeague.byRank(); }

Ref<RankingItemTower> myRankingTower() { return state.tower.own; }

void setMyRankingTower(const Json& row) { replaceFrom(state.tower.own, row); }

void setRankingTowerList(const Json& rows) { state.tower.rows.load(rows); }

Ref<RankingItemTower> getRankingTower(int rank) { return state.tower.rows.find(rank); }

RefList<RankingItemTower> getRankingTowerList() { return state.tower.byRank(); }

Ref<RankingItemHero> myRankingHero() { return state.hero.own; }

void setMyRankingHero(const Json& row) { replaceFrom(state.hero.own, row); }

void setRankingHeroList(const Json& rows) { state.hero.rows.load(rows); }

Ref<RankingItemHero> getRankingHero(int rank) { return state.hero.rows.find(rank); }

RefList<RankingItemHero> getRankingHeroList() { return state.hero.byRank(); }

Ref<RankingItemWasteland> myRankingWasteland() { return state.wasteland.own; }

void setMyRankingWasteland(const Json& row) { replaceFrom(state.wasteland.own, row); }

void setRankingWastelandList(const Json& rows) { state.wasteland.rows.load(rows); }

Ref<RankingItemWasteland> getRankingWasteland(int rank) { return state.wasteland.rows.find(rank); }

RefList<RankingItemWasteland> getRankingWastelandList() { return state.wasteland.byRank(); }

Ref<RankingItemEvent> myRankingEventSeasonal() { return state.eventSeasonal.own; }

void setMyRankingEventSeasonal(const Json& row) { replaceFrom(state.eventSeasonal.own, row); }

// The seasonal list and the daily one further down have the same row type, so the compiler would
// not notice a mix-up of the two boards.
void setRankingEventSeasonalList(const Json& rows) { state.eventSeasonal.rows.load(rows); }

Ref<RankingItemEvent> getRankingEventSeasonal(int rank) { return state.eventSeasonal.rows.find(rank); }

RefList<RankingItemEvent> getRankingEventSeasonalList() { return state.eventSeasonal.byRank(); }

Ref<RankingItemEvent> myRankingEventSeasonalDaily() { return state.eventSeasonalDaily.own; }

void setMyRankingEventSeasonalDaily(const Json& row) { replaceFrom(state.eventSeasonalDaily.own, row); }

void setRankingEventSeasonalDailyList(const Json& rows) { state.eventSeasonalDaily.rows.load(rows); }

Ref<RankingItemEvent> getRankingEventSeasonalDaily(int rank) { return state.eventSeasonalDaily.rows.find(rank); }

RefList<RankingItemEvent> getRankingEventSeasonalDailyList() { return state.eventSeasonalDaily.byRank(); }

Ref<RankingItemEvent> myRankingEventDungeon() { return state.eventDungeon.own; }

void setMyRankingEventDungeon(const Json& row) { replaceFrom(state.eventDungeon.own, row); }

void setRankingEventDungeonList(const Json& rows) { state.eventDungeon.rows.load(rows); }

Ref<RankingItemEvent> getRankingEventDungeon(int rank) { return state.eventDungeon.rows.find(rank); }

RefList<RankingItemEvent> getRankingEventDungeonList() { return state.eventDungeon.byRank(); }

Ref<RankingItemEvent> myRankingEventDungeonDaily() { return state.eventDungeonDaily.own; }

void setMyRankingEventDungeonDaily(const Json& row) { replaceFrom(state.eventDungeonDaily.own, row); }

void setRankingEventDungeonDailyList(const Json& rows) { state.eventDungeonDaily.rows.load(rows); }

Ref<RankingItemEvent> getRankingEventDungeonDaily(int rank) { return state.eventDungeonDaily.rows.find(rank); }

RefList<RankingItemEvent> getRankingEventDungeonDailyList() { return state.eventDungeonDaily.byRank(); }

Ref<RankingItemGuildFame> myGuildRankingFame() { return state.fame.own; }

// Assigns the parsed row directly instead of using replaceFrom, so an absent row becomes null.
// That way a player without a guild does not keep the standing of an earlier one.
void setMyGuildRankingFame(const Json& row) { state.fame.own = rowOf<RankingItemGuildFame>(row); }

void setGuildRankingFameList(const Json& rows) { state.fame.rows.load(rows); }

Ref<RankingItemGuildFame> getGuildRankingFame(int rank) { return state.fame.rows.find(rank); }

RefList<RankingItemGuildFame> getGuildRankingFameList() { return state.fame.byRank(); }

Ref<RankingItemGuildBoss> myGuildRankingGuildBoss() { return state.guildBoss.own; }

// Clears on an absent row for the same reason as the fame board; a switch to replaceFrom would
// keep the old guild's row.
void setMyGuildRankingGuildBoss(const Json& row) { state.guildBoss.own = rowOf<RankingItemGuildBoss>(row); }

void setGuildRankingGuildBossList(const Json& rows) { state.guildBoss.rows.load(rows); }

Ref<RankingItemGuildBoss> getGuildRankingGuildBoss(int rank) { return state.guildBoss.rows.find(rank); }

RefList<RankingItemGuildBoss> getGuildRankingGuildBossList() { return state.guildBoss.byRank(); }

}  // namespace RankingDataSet
