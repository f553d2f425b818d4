#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

class CombatUnitInfo;
class Json;
class RemainTimer;
struct PlayerRaid;
struct PlayerRaidBattle;
struct RaidBattleInfo;
struct RaidBossModel;
struct RaidConstModel;
struct RaidFloorModel;
struct RaidMemberView;
struct RaidModel;
struct RaidRewardGradeModel;
struct RaidRewardModel;
struct RaidSeason;
struct ResultItem;

/// Raids: a player summons a boss, and he and others fight it a few times each until it falls or its time is up.
namespace RaidDataSet {

void InitModel(const Json& json);
Ref<RaidConstModel> GetConst();
Ref<RaidModel> GetModel(int raidId);
Ref<RaidFloorModel> GetFloorModel(int floorId, int tier, int level);
/// What settling the raid in My summons pays its summoner once it is beaten; 0 when the tables lack its floor.
int ClearRaidPoint(const RaidBattleInfo& info);
Ref<RaidBossModel> GetBossModel(int bossId);
RefList<RaidRewardModel> GetRewardModelList(int rewardId, int grade);
int GetRewardModelTotalWeight(int rewardId, int grade);
std::vector<int> GetRewardGradeList(int rewardId);
Ref<RaidRewardGradeModel> GetRewardGradeModel(int rewardId, int grade);
/// The highest tier of any floor. Nothing in the game calls it.
int MaxTier();
int MaxLevel();

Ref<RaidSeason> raidSeason();
void SetRaidSeason(const Json& json);
Ref<PlayerRaid> playerRaid();
void SetPlayerRaid(const Json& json);

// The raids that the player summoned.
void SetMyBattleInfo(const Json& object);
void SetMyBattleInfoList(const Json& array);
Ref<RaidBattleInfo> GetMyRaidBattleInfo(int64_t battleId);
RefList<RaidBattleInfo> GetMyRaidBattleInfoList();
/// The first one that is still running and not yet open to others.
Ref<RaidBattleInfo> GetMyLastBattleInfo();

// The raids that the player joined, and his share in them. An absent array keeps the old ones.
void SetMyJoinRaidBattleInfo(const Json& array);
void SetMyJoinPlayerRaidBattle(const Json& array);
Ref<RaidBattleInfo> GetMyJoinRaidBattleInfo(int64_t battleId);
Ref<PlayerRaidBattle> GetMyJoinPlayerRaidBattle(int64_t battleId);
RefList<PlayerRaidBattle> GetMyJoinPlayerRaidBattleList();

// The open raids of other players.
void SetOtherRaidBattleInfo(const Json& array);
/// A cleared raid leaves the list instead.
void AddOtherRaidBattleInfo(const Json& object);
Ref<RaidBattleInfo> GetOtherRaidBattleInfo(int64_t battleId);
RefList<RaidBattleInfo> GetOtherRaidBattleInfoList();

void SetRaidMemberView(const Json& array);
Ref<RaidMemberView> GetRaidMemberView(int playerId);

// The running or last battle.
void AfterBattle(const Json& raid, RefList<ResultItem> rewards, const std::string& heartState);
Ref<RaidBattleInfo> BattleRaidInfo();
RefList<ResultItem> BattleRewardList();
/// 1 when the player broke a heart, 2 when he dealt the finishing blow, else 0.
int BattleHeartState();
RefList<CombatUnitInfo> MakeRaidBossInfo(const RaidBattleInfo& info);

struct BattleCount {
  int total = 0;
  int remaining = 0;
};
BattleCount GetBattleCount(const RaidBattleInfo& info);
bool CanBattle(const Ref<RaidBattleInfo>& info, bool playWarningToast = true);
bool CanSweep(const Ref<RaidBattleInfo>& info, bool playWarningToast = true);
/// Whether the player has mastered that tier and level.
bool CheckCanSweep(int tier, int level);
bool CheckCanSweep(const RaidBattleInfo& info);

/// Remembers the tier and level that the summon popup offers first.
void SaveSummonInfo(int seasonId, int tier, int level);

// The pause between two refreshes of the lists.
bool CanRefresh();
void Refresh();
const RemainTimer& RefreshTimer();

bool IsMyRaidFinished();
/// Publishes `RaidCheckMyRaidFinished` when the flag changes.
void SetIsMyRaidFinished(bool isFinished);

std::string GetTierStr(int tier);
std::string GetBossName(int bossId);

}  // namespace RaidDataSet
