#pragma once

#include <string>

#include "base/BBNumber.h"
#include "base/Ref.h"
#include "engine/assets/Sprite.h"

class CombatUnitInfo;
class Json;
class RemainTimer;
struct GuildBoss;
struct GuildBossConstModel;
struct GuildBossModel;
struct GuildBossMonster;
struct GuildBossMonsterGradeModel;
struct GuildBossMonsterModel;
struct GuildBossPartyView;
struct GuildBossRewardModel;
struct GuildBossSeason;
struct GuildBossSeasonHistory;
struct GuildBossSeasonRewardModel;
struct GuildBossSnapshot;
struct PlayerGuildBoss;
struct PlayerGuildBossBattleInfo;
struct ResultItem;

/// The boss that a whole guild fights for a season. Unlike elsewhere, a setter given an absent member clears what it
/// held.
namespace GuildBossDataSet {

constexpr int REFRESH_TIME = 5;
/// The bosses repeat every so many grades.
constexpr int ATTRIBUTE_COUNT = 4;

void InitModel(const Json& json);
Ref<GuildBossConstModel> GetConst();
Ref<GuildBossModel> GetBossModel(int id);
Ref<GuildBossMonsterModel> GetMonsterModel(int id);
Ref<GuildBossSeasonRewardModel> GetSeasonRewardModel(int leagueId);
RefList<GuildBossSeasonRewardModel> GetSeasonRewardModelList();
// A grade without a row takes the one `ATTRIBUTE_COUNT` grades below, and so on.
Ref<GuildBossRewardModel> GetRewardModel(int grade);
Ref<GuildBossMonsterGradeModel> GetMonsterGradeModel(int id, int grade);
Ref<GuildBossMonsterGradeModel> GetMonsterGradeModelBySeason(int grade);
RefList<GuildBossMonsterModel> GetMonsterModelListBySeason();

Ref<GuildBossSeason> GetGuildBossSeason();
void SetGuildBossSeason(const Json& json);
Ref<GuildBoss> GetGuildBoss();
void SetGuildBoss(const Json& json);
Ref<GuildBossMonster> GetGuildBossMonster();
void SetGuildBossMonster(const Json& json);
Ref<PlayerGuildBoss> GetPlayerGuildBoss();
void SetPlayerGuildBoss(const Json& json);
Ref<PlayerGuildBossBattleInfo> GetPlayerGuildBossBattleInfo();
void SetPlayerGuildBossBattleInfo(const Json& json);
Ref<GuildBossSnapshot> GetGuildBossSnapshot();
void SetGuildBossSnapshot(const Json& json);
RefList<GuildBossSeasonHistory> GetGuildBossSeasonHistoryList();
void SetGuildBossSeasonHistory(const Json& array);

void SetJoinMemberBattleInfo(const Json& array);
/// One member's results. Nothing in the game calls it.
Ref<PlayerGuildBossBattleInfo> GetMemberBattleInfo(int playerId);
RefList<PlayerGuildBossBattleInfo> GetMemberBattleInfoList();
/// Most purifications first.
RefList<PlayerGuildBossBattleInfo> GetMemberBattleInfoRank();
void SetGuildBossPartyViewList(const Json& array);
/// Adds or replaces one member's party; an absent one changes nothing.
void SetGuildBossPartyView(const Json& object);
Ref<GuildBossPartyView> GetGuildBossPartyView(int playerId);
/// 0 for none.
int MyGuildRanking();
void SetMyGuildRanking(const std::string& rank);

RefList<ResultItem> BattleRewardList();
void SetBattleRewardList(RefList<ResultItem> items);
/// The levels that the boss has gained in the running battle.
int battleLevel();
void SetBattleLevel(int level);
BBNumber GetGuildBossHp(BBNumber baseHp, int grade, int level);
BBNumber GetGuildBossAtk(BBNumber baseAtk, int grade, int level);
int GetCurrentBossNeedPurifyCount();
Ref<GuildBossMonsterModel> GetCurrentBossModel();
/// Whether the fight against the boss being fought can be made: its record, and the season's rows for its grade.
bool HasCurrentBoss();
RefList<CombatUnitInfo> MakeGuildBossInfo();
bool IsTorchActive();
BBNumber GetTorchDamageRatio();

// The pause between two refreshes of the page.
bool CanRefresh();
void Refresh();
const RemainTimer& RefreshTimer();

std::string GetGradeStr(int grade);
// `monsterId` names a monster of the stage tables.
std::string GetGuildBossName(int monsterId);
engine::Sprite GetBossThumb(int monsterId);
engine::Sprite GetBossThumbFull(int monsterId);
std::string GetGuildBossSkillName(int monsterId);
std::string GetGuildBossSkillDesc(int monsterId);

}  // namespace GuildBossDataSet
