#pragma once

#include <string>

#include "base/Containers.h"
#include "base/Ref.h"
#include "engine/assets/Sprite.h"
#include "game/data/arena/ArenaOpponent.h"

class CombatUnitInfo;
class Json;
struct ArenaBattleHistory;
struct ArenaConstModel;
struct ArenaLeagueModel;
struct ArenaPrevSeasonData;
struct ArenaSeason;
struct CaptainCombatData;
struct Hero;
struct PlayerArena;
struct ResultItem;

/// The arena: leagues, the player's standing, the offered opponents, and the opponent of the coming battle.
namespace ArenaDataSet {

constexpr auto ARENA_FIELD_KEY = "field/field_arena.prefab";
constexpr auto ARENA_LOUNGE_KEY = "field/lounge_arena.prefab";

void initModel(const Json& json);
Ref<ArenaConstModel> GetArenaConstModel();
RefList<ArenaLeagueModel> getArenaLeagueModelList();
Ref<ArenaLeagueModel> GetArenaLeagueModel(int id);
bool isTopLeague(int leagueId);

Ref<PlayerArena> getPlayerArena();
void setPlayerArena(const Json& json);
Ref<ArenaSeason> getArenaSeason();
void setArenaSeason(const Json& json);

/// By slot, from 1.
const OrderedMap<int, ArenaTargetInfo>& TargetInfoDic();
void SetTargetInfo(int slot, const Json& arena, const Json& party, const Json& captain, const Json& heroes);

/// Newest first.
RefList<ArenaBattleHistory> battleHistoryAttackList();
RefList<ArenaBattleHistory> battleHistoryDefenseList();
void SetBattleHistoryAttackList(const Json& array);
void SetBattleHistoryDefenseList(const Json& array);
void UpdateBattleHistoryAttack(const Json& json);
/// Nothing in the game calls it.
Ref<ArenaBattleHistory> GetRecentBattleHistory();

void SetBattleEnemyInfo(ArenaBattleEnemyInfo enemy);
/// A made-up opponent, whose captain has no traits.
void SetTestBattleEnemyInfo(Ref<PlayerCaptain> captain, RefList<Hero> heroes);
const ArenaBattleEnemyInfo& battleEnemyInfo();
const ArenaTargetInfo& battleEnemyTargetInfo();
/// Made by `MakeEnemyInfoList`.
Ref<CaptainCombatData> enemyCaptainData();
/// One hero a battle slot; an empty hero for an empty slot.
RefList<Hero> getEnemyPartyHeroList();
/// The opponent's captain, then his heroes in slot order.
RefList<CombatUnitInfo> MakeEnemyInfoList();

// The last battle, for its result popup.
int prevArenaLeagueId();
void SetPrevArenaLeagueId(int leagueId);
int prevArenaScore();
void SetPrevArenaScore(int score);
Ref<ResultItem> battleReward();
void SetBattleReward(Ref<ResultItem> reward);

/// Empty unless the last page brought the result of a season.
Ref<ArenaPrevSeasonData> prevSeasonData();
void SetPrevSeasonData(const Json& reply);
void ClearPrevSeasonData();

std::string GetScoreStr(int score);
engine::Sprite GetLeagueIcon(int leagueId);
std::string GetLeagueName(int leagueId);

}  // namespace ArenaDataSet
