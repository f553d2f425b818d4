#pragma once

#include "base/Ref.h"

class Json;
struct RankingItemArena;
struct RankingItemEvent;
struct RankingItemGuildBoss;
struct RankingItemGuildFame;
struct RankingItemHero;
struct RankingItemStage;
struct RankingItemTower;
struct RankingItemWasteland;

/// The ranking boards as their last replies gave them. A list setter replaces its board, with nothing when the array is
/// absent. An absent own row keeps the player's old one, but clears the guild's. Every board has the same readers,
/// though the screens walk the lists and never look a rank up, and no screen shows the dungeon event's boards.
namespace RankingDataSet {

void reset();

Ref<RankingItemStage> myRankingStage();
void setMyRankingStage(const Json& row);
void setRankingStageList(const Json& rows);
Ref<RankingItemStage> getRankingStage(int rank);  // Nothing in the game calls it.
RefList<RankingItemStage> getRankingStageList();

Ref<RankingItemArena> myRankingArena();
void setMyRankingArena(const Json& row);
void setRankingArenaList(const Json& rows);
Ref<RankingItemArena> getRankingArena(int rank);  // Nothing in the game calls it.
RefList<RankingItemArena> getRankingArenaList();

void setRankingArenaLeagueList(const Json& rows);
Ref<RankingItemArena> getRankingArenaLeague(int rank);  // Nothing in the game calls it.
RefList<RankingItemArena> getRankingArenaLeagueList();

Ref<RankingItemTower> myRankingTower();
void setMyRankingTower(const Json& row);
void setRankingTowerList(const Json& rows);
Ref<RankingItemTower> getRankingTower(int rank);  // Nothing in the game calls it.
RefList<RankingItemTower> getRankingTowerList();

Ref<RankingItemHero> myRankingHero();
void setMyRankingHero(const Json& row);
void setRankingHeroList(const Json& rows);
Ref<RankingItemHero> getRankingHero(int rank);  // Nothing in the game calls it.
RefList<RankingItemHero> getRankingHeroList();

Ref<RankingItemWasteland> myRankingWasteland();
void setMyRankingWasteland(const Json& row);
void setRankingWastelandList(const Json& rows);
Ref<RankingItemWasteland> getRankingWasteland(int rank);  // Nothing in the game calls it.
RefList<RankingItemWasteland> getRankingWastelandList();

Ref<RankingItemEvent> myRankingEventSeasonal();
void setMyRankingEventSeasonal(const Json& row);
void setRankingEventSeasonalList(const Json& rows);
Ref<RankingItemEvent> getRankingEventSeasonal(int rank);  // Nothing in the game calls it.
RefList<RankingItemEvent> getRankingEventSeasonalList();

Ref<RankingItemEvent> myRankingEventSeasonalDaily();
void setMyRankingEventSeasonalDaily(const Json& row);
void setRankingEventSeasonalDailyList(const Json& rows);
Ref<RankingItemEvent> getRankingEventSeasonalDaily(int rank);  // Nothing in the game calls it.
RefList<RankingItemEvent> getRankingEventSeasonalDailyList();

Ref<RankingItemEvent> myRankingEventDungeon();  // Nothing in the game calls it.
void setMyRankingEventDungeon(const Json& row);
void setRankingEventDungeonList(const Json& rows);
Ref<RankingItemEvent> getRankingEventDungeon(int rank);  // Nothing in the game calls it.
RefList<RankingItemEvent> getRankingEventDungeonList();  // Nothing in the game calls it.

Ref<RankingItemEvent> myRankingEventDungeonDaily();  // Nothing in the game calls it.
void setMyRankingEventDungeonDaily(const Json& row);
void setRankingEventDungeonDailyList(const Json& rows);
Ref<RankingItemEvent> getRankingEventDungeonDaily(int rank);  // Nothing in the game calls it.
RefList<RankingItemEvent> getRankingEventDungeonDailyList();  // Nothing in the game calls it.

Ref<RankingItemGuildFame> myGuildRankingFame();
void setMyGuildRankingFame(const Json& row);
void setGuildRankingFameList(const Json& rows);
Ref<RankingItemGuildFame> getGuildRankingFame(int rank);  // Nothing in the game calls it.
RefList<RankingItemGuildFame> getGuildRankingFameList();

Ref<RankingItemGuildBoss> myGuildRankingGuildBoss();
void setMyGuildRankingGuildBoss(const Json& row);
void setGuildRankingGuildBossList(const Json& rows);
Ref<RankingItemGuildBoss> getGuildRankingGuildBoss(int rank);  // Nothing in the game calls it.
RefList<RankingItemGuildBoss> getGuildRankingGuildBossList();

}  // namespace RankingDataSet
