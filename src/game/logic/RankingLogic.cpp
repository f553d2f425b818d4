/*
 * Fetches the ranking boards, each with its own path and store function but all through load,
 * which parks the callback, sends the request and finishes the callback once the board is stored.
 * Each store function writes the player's or guild's own standing as well as the full list. The
 * newbie boards reuse the slots, store functions and data of the ordinary stage and hero boards.
 */
#include "game/logic/RankingLogic.h"

#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/RankingDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/logic/Operation.h"

namespace RankingLogic {

using namespace Operation;

namespace {

// Nine slots serve eleven requests, because the stage and hero slots are each shared with a newbie
// board.
struct Slots {
  Callback<> _stageCb, _arenaCb, _towerCb, _heroCb, _wasteCb, _eventSeasonalCb, _eventDungeonCb, _guildFameCb,
      _guildBossCb;
} slots;

// The store function is held by value but slot by reference, so slot must outlive the request;
// pass members of slots. It is filled before sending, so the reply finds the callback in place.
void load(std::string path, void (*store)(const Response&), Callback<>& slot, const Callback<>& cb) {
  slot = cb;
  send(std::move(path), {}, [store, &slot](const Response& res) {
    store(res);
    finish(slot);
  });
}

// Serves both the ordinary and the newbie board, so whichever reply comes last is the one the data
// set holds.
void storeStage(const Response& res) {
  RankingDataSet::setMyRankingStage(res.json["rank_stage_player"]);
  RankingDataSet::setRankingStageList(res.json["rank_stage_all"]);
}

// As with the stage boards, the ordinary and the newbie reply overwrite each other.
void storeHero(const Response& res) {
  RankingDataSet::setMyRankingHero(res.json["rank_hero_player"]);
  RankingDataSet::setRankingHeroList(res.json["rank_hero_all"]);
}

// Besides the boards, this reply carries the league list and the season, the latter kept in
// ArenaDataSet rather than with the rankings.
void storeArena(const Response& res) {
  RankingDataSet::setMyRankingArena(res.json["rank_arena_player"]);
  RankingDataSet::setRankingArenaList(res.json["rank_arena_all"]);
  RankingDataSet::setRankingArenaLeagueList(res.json["rank_arena_league"]);
  ArenaDataSet::setArenaSeason(res.json["arena_season"]);
}

void storeTower(const Response& res) {
  RankingDataSet::setMyRankingTower(res.json["rank_tower_player"]);
  RankingDataSet::setRankingTowerList(res.json["rank_tower_all"]);
  // The season belongs to the tower's own data set.
  TowerDataSet::setTowerSeason(res.json["tower_season"]);
}

void storeWasteland(const Response& res) {
  RankingDataSet::setMyRankingWasteland(res.json["rank_wasteland_player"]);
  RankingDataSet::setRankingWastelandList(res.json["rank_wasteland_all"]);
}

// Two pairs, overall and daily, each with the player's standing and a list.
void storeDungeonBoards(const Response& res) {
  RankingDataSet::setMyRankingEventDungeon(res.json["rank_event_dungeon_player"]);
  RankingDataSet::setMyRankingEventDungeonDaily(res.json["rank_event_dungeon_daily_player"]);
  RankingDataSet::setRankingEventDungeonList(res.json["rank_event_dungeon_all"]);
  RankingDataSet::setRankingEventDungeonDailyList(res.json["rank_event_dungeon_daily"]);
}

void storeGuildFame(const Response& res) {
  RankingDataSet::setMyGuildRankingFame(res.json["rank_fame_guild"]);
  RankingDataSet::setGuildRankingFameList(res.json["rank_fame_all"]);
}

// Here rank_guild_boss is the guild's own standing and rank_guild_boss_all the list; the season
// goes to GuildBossDataSet.
void storeGuildBoss(const Response& res) {
  RankingDataSet::setMyGuildRankingGuildBoss(res.json["rank_guild_boss"]);
  RankingDataSet::setGuildRankingGuildBossList(res.json["rank_guild_boss_all"]);
  GuildBossDataSet::SetGuildBossSeason(res.json["guild_boss_season"]);
}

}  // namespace

void rankingStage(Callback<> cb) { load("ranking/ranking_stage", storeStage, slots._stageCb, cb); }

// Shares slot and storage with rankingStage: a call while the other is waiting replaces its
// callback.
void rankingNewbieStage(Callback<> cb) { load("ranking/ranking_newbie_stage", storeStage, slots._stageCb, cb); }

void rankingHero(Callback<> cb) { load("ranking/ranking_hero", storeHero, slots._heroCb, cb); }

// Shares slot and storage with rankingHero in the same way.
void rankingNewbieHero(Callback<> cb) { load("ranking/ranking_newbie_hero", storeHero, slots._heroCb, cb); }

void rankingArena(Callback<> cb) { load("ranking/ranking_arena", storeArena, slots._arenaCb, cb); }

void rankingTower(Callback<> cb) { load("ranking/ranking_tower", storeTower, slots._towerCb, cb); }

void rankingWasteland(Callback<> cb) { load("ranking/ranking_wasteland", storeWasteland, slots._wasteCb, cb); }

void rankingEventSeasonal(Callback<> cb) {
  load("ranking/ranking_event_seasonal", storeSeasonalBoards, slots._eventSeasonalCb, cb);
}

void rankingEventDungeon(Callback<> cb) {
  load("ranking/ranking_event_dungeon", storeDungeonBoards, slots._eventDungeonCb, cb);
}

void rankingGuildFame(Callback<> cb) { load("ranking/ranking_guild_fame", storeGuildFame, slots._guildFameCb, cb); }

void rankingGuildBoss(Callback<> cb) { load("ranking/ranking_guild_boss", storeGuildBoss, slots._guildBossCb, cb); }

// Stands outside the unnamed namespace and so has external linkage: other code can store a reply
// with these four blocks without going through load. It only stores, and finishes no callback.
void storeSeasonalBoards(const Response& res) {
  RankingDataSet::setMyRankingEventSeasonal(res.json["rank_event_seasonal_player"]);
  RankingDataSet::setMyRankingEventSeasonalDaily(res.json["rank_event_seasonal_daily_player"]);
  RankingDataSet::setRankingEventSeasonalList(res.json["rank_event_seasonal_all"]);
  RankingDataSet::setRankingEventSeasonalDailyList(res.json["rank_event_seasonal_daily"]);
}

}  // namespace RankingLogic
