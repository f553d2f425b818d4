/*
 * Holds the raid tables and the player's raid standing in memory, and answers from them what he
 * may fight, sweep or refresh. InitModel fills the tables and empties the standing, so replies
 * with the season, record and raids have to be applied after it. Raids sit in three tables, for
 * the player's own, the joined and the other open ones, all keyed by battle_id. CanSweep builds on
 * CanBattle, which builds on GetBattleCount, and their refusals go through one helper. The last
 * outcome, the finished flag and the refresh pause survive a table load.
 */
#include "game/data_set/RaidDataSet.h"

#include <algorithm>
#include <utility>

#include "base/Error.h"
#include "base/Text.h"
#include "control/ui/UIManager.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/Table.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data/raid/RaidModel.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RefreshThrottle.h"
#include "game/reward/ResultItem.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/RemainTimer.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"

namespace RaidDataSet {
namespace {

constexpr int RefreshSeconds = 10;

using RaidTable = Table<RaidBattleInfo, &RaidBattleInfo::battle_id>;

/// What the tables say; a load replaces it whole.
struct Tables {
  Ref<RaidConstModel> constModel;
  Table<RaidModel, &RaidModel::id> models;
  // The key needs all three parts, because a raid's floor_id names a whole set of floors and the
  // tier and level pick the row in it.
  Table<RaidFloorModel, &RaidFloorModel::id, &RaidFloorModel::tier, &RaidFloorModel::level> floors;
  Table<RaidBossModel, &RaidBossModel::id> bosses;
  Groups<RaidRewardModel, &RaidRewardModel::id> rewards;
  // The full key finds one row, while the reward id alone lists all grades of that reward.
  Table<RaidRewardGradeModel, &RaidRewardGradeModel::id, &RaidRewardGradeModel::grade> rewardGrades;
  int maxTier = 0;
  int maxLevel = 0;
} tables;

/// The player's season, record and raids, which the replies after a table load fill again.
struct Standing {
  Ref<RaidSeason> season;
  Ref<PlayerRaid> player;
  RaidTable myRaids;
  RaidTable joinedRaids;
  RaidTable otherRaids;
  Table<PlayerRaidBattle, &PlayerRaidBattle::battle_id> myShares;
  Table<RaidMemberView, &RaidMemberView::player_id> members;
} standing;

// A table load leaves these alone: the finished flag comes with the next sync, the result popup may still read the
// last fight, and a refresh pause runs out on its own clock.
bool isMyRaidFinished = false;
struct Outcome {
  Ref<RaidBattleInfo> battleRaid;
  RefList<ResultItem> battleRewards;
  int heartState = 0;
} outcome;

RefreshThrottle throttle(RefreshSeconds);

// The result is false in every case, so a check can return this call directly. With playToast off
// the check stays silent.
bool refuse(std::string_view reasonKey, bool playToast) {
  if (playToast) UIManager::playToast(Locale::get(reasonKey));
  return false;
}

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("raid_model_set");
  // Everything is loaded into a local first, so the error for a repeated floor leaves the old
  // tables and standing untouched.
  Tables fresh;
  fresh.constModel = Bean::makeBean<RaidConstModel>(set["const"]);
  fresh.models.load(set["model"]);
  for (const auto& floor : rowsOf<RaidFloorModel>(set["floor"])) {
    // This has to look before the put below, or the row would find itself.
    if (fresh.floors.find(floor->id, floor->tier, floor->level)) {
      throw Error("The raid floors {} list tier {} level {} twice", floor->id, floor->tier, floor->level);
    }
    fresh.floors.put(floor);
    // The two maxima are taken separately and may come from different floors: tier 1 level 5 and
    // tier 2 level 3 give 2 and 5. Without floors both stay 0.
    fresh.maxTier = std::max(fresh.maxTier, floor->tier);
    fresh.maxLevel = std::max(fresh.maxLevel, floor->level);
  }
  fresh.bosses.load(set["boss"]);
  fresh.rewards.load(set["reward"]);
  fresh.rewardGrades.load(set["reward_grade"]);
  tables = std::move(fresh);
  // Reached only after the new tables are in place; it drops the season, record, raids, shares and
  // member views together.
  standing = {};
}

Ref<RaidConstModel> GetConst() { return tables.constModel; }

Ref<RaidModel> GetModel(int raidId) { return tables.models.find(raidId); }

Ref<RaidFloorModel> GetFloorModel(int floorId, int tier, int level) { return tables.floors.find(floorId, tier, level); }

// Goes from the raid to its model, and from the model's floor_id with the raid's tier and level to
// the floor.
int ClearRaidPoint(const RaidBattleInfo& info) {
  const auto raid = GetModel(info.raid_id);
  const auto floor = raid ? GetFloorModel(raid->floor_id, info.tier, info.level) : nullptr;
  return floor ? floor->clear_raid_point : 0;
}

Ref<RaidBossModel> GetBossModel(int bossId) { return tables.bosses.find(bossId); }

RefList<RaidRewardModel> GetRewardModelList(int rewardId, int grade) {
  return filtered(tables.rewards.list(rewardId), [=](const auto& row) { return row->reward_grade == grade; });
}

// Sums over the same filtered rows that GetRewardModelList returns, so a row's weight divided by
// this total is its share within the grade: 30 of 30 + 70 is 30%.
int GetRewardModelTotalWeight(int rewardId, int grade) {
  int total = 0;
  for (const auto& row : GetRewardModelList(rewardId, grade)) total += row->weight;
  return total;
}

std::vector<int> GetRewardGradeList(int rewardId) {
  return mapped(tables.rewardGrades.list(rewardId), &RaidRewardGradeModel::grade);
}

Ref<RaidRewardGradeModel> GetRewardGradeModel(int rewardId, int grade) {
  return tables.rewardGrades.find(rewardId, grade);
}

int MaxTier() { return tables.maxTier; }

int MaxLevel() { return tables.maxLevel; }

Ref<RaidSeason> raidSeason() { return standing.season; }

void SetRaidSeason(const Json& json) { replaceFrom(standing.season, json); }

Ref<PlayerRaid> playerRaid() { return standing.player; }

void SetPlayerRaid(const Json& json) { replaceFrom(standing.player, json); }

void SetMyBattleInfo(const Json& object) { standing.myRaids.merge(object); }

// Unlike the joined lists below, this has no check for an absent array, which therefore empties
// the table.
void SetMyBattleInfoList(const Json& array) { standing.myRaids.load(array); }

Ref<RaidBattleInfo> GetMyRaidBattleInfo(int64_t battleId) { return standing.myRaids.find(battleId); }

RefList<RaidBattleInfo> GetMyRaidBattleInfoList() { return standing.myRaids.list(); }

Ref<RaidBattleInfo> GetMyLastBattleInfo() {
  return firstWhere(GetMyRaidBattleInfoList(),
                    [](const auto& raid) { return !raid->isRaidEnd() && !raid->can_assist; });
}

void SetMyJoinRaidBattleInfo(const Json& array) {
  // The check is needed because load replaces the whole table, and an absent array would wipe it.
  if (array) standing.joinedRaids.load(array);
}

void SetMyJoinPlayerRaidBattle(const Json& array) {
  if (array) standing.myShares.load(array);
}

Ref<RaidBattleInfo> GetMyJoinRaidBattleInfo(int64_t battleId) { return standing.joinedRaids.find(battleId); }

Ref<PlayerRaidBattle> GetMyJoinPlayerRaidBattle(int64_t battleId) { return standing.myShares.find(battleId); }

RefList<PlayerRaidBattle> GetMyJoinPlayerRaidBattleList() { return standing.myShares.list(); }

void SetOtherRaidBattleInfo(const Json& array) { standing.otherRaids.load(array); }

// An absent object changes nothing. The row's own is_clear decides whether it is removed or stored
// under its battle_id, so one call serves both news of a new raid and news of its end.
void AddOtherRaidBattleInfo(const Json& object) {
  const auto raid = rowOf<RaidBattleInfo>(object);
  if (!raid) return;
  if (raid->is_clear) {
    standing.otherRaids.erase(raid->battle_id);
  } else {
    standing.otherRaids.put(raid);
  }
}

Ref<RaidBattleInfo> GetOtherRaidBattleInfo(int64_t battleId) { return standing.otherRaids.find(battleId); }

RefList<RaidBattleInfo> GetOtherRaidBattleInfoList() { return standing.otherRaids.list(); }

// Merges instead of loading, so views of players from earlier replies stay until the next
// InitModel.
void SetRaidMemberView(const Json& array) { standing.members.merge(array); }

Ref<RaidMemberView> GetRaidMemberView(int playerId) { return standing.members.find(playerId); }

// Overwrites the whole outcome at once, so the raid, rewards and heart state belong to the same
// fight. The heart state arrives as text: "2" becomes 2, and text that is no number becomes 0.
void AfterBattle(const Json& raid, RefList<ResultItem> rewards, const std::string& heartState) {
  outcome.battleRaid = rowOf<RaidBattleInfo>(raid);
  outcome.battleRewards = std::move(rewards);
  outcome.heartState = text::tryInt(heartState).value_or(0);
}

Ref<RaidBattleInfo> BattleRaidInfo() { return outcome.battleRaid; }

RefList<ResultItem> BattleRewardList() { return outcome.battleRewards; }

int BattleHeartState() { return outcome.heartState; }

// The boss must be in the loaded tables, since the lookup result is dereferenced.
RefList<CombatUnitInfo> MakeRaidBossInfo(const RaidBattleInfo& info) {
  return {CombatUnitInfo::ofRaidBoss(*GetBossModel(info.boss_id), info)};
}

// The total depends on who summoned the raid. Without a share the player has not used any entry,
// so the full total remains: with a total of 3 and no share the result is {3, 3}, with a share
// that has 1 left it is {3, 1}. The constants and the player must be loaded.
BattleCount GetBattleCount(const RaidBattleInfo& info) {
  const bool isMine = info.summon_player_id == PlayerDataSet::player()->id;
  const int total = isMine ? tables.constModel->my_battle_count : tables.constModel->other_battle_count;
  const auto share = GetMyJoinPlayerRaidBattle(info.battle_id);
  return {total, share ? share->remain_battle_count : total};
}

// The null check must come first, because the later ones read the raid. The first failing check
// decides the toast, so a raid that is both in battle and out of time reports the battle.
bool CanBattle(const Ref<RaidBattleInfo>& info, bool playWarningToast) {
  if (!info) return refuse("SERVER_invalid_state", playWarningToast);
  if (info->is_battle) return refuse("SERVER_raid_already_battle", playWarningToast);
  if (GetBattleCount(*info).remaining == 0) return refuse("SERVER_raid_no_entry_count", playWarningToast);
  if (TimeControl::nowIsAfter(info->end_at)) return refuse("SERVER_raid_pass_time", playWarningToast);
  return true;
}

// CanBattle has already shown its own toast when it fails, so this returns without a second one.
// The level toast appears only when the raid could be fought but not swept.
bool CanSweep(const Ref<RaidBattleInfo>& info, bool playWarningToast) {
  if (!CanBattle(info, playWarningToast)) return false;
  return CheckCanSweep(*info) || refuse("SERVER_raid_cannnot_sweep_level", playWarningToast);
}

// Pairs compare the tier first and the level only on a tie. With a record of tier 3 level 5, tier
// 2 level 9 and tier 3 level 5 pass, while tier 3 level 6 and tier 4 level 1 fail. The player's
// raid record must be set.
bool CheckCanSweep(int tier, int level) {
  return std::pair(tier, level) <= std::pair(standing.player->sweep_tier, standing.player->sweep_level);
}

bool CheckCanSweep(const RaidBattleInfo& info) { return CheckCanSweep(info.tier, info.level); }

void SaveSummonInfo(int seasonId, int tier, int level) {
  CSave::SetInt("raid_season", seasonId);
  CSave::SetInt("raid_tier", tier);
  CSave::SetInt("raid_level", level);
}

bool CanRefresh() { return throttle.isReady(); }

// Only starts the pause and does not consult CanRefresh itself.
void Refresh() { throttle.start(); }

const RemainTimer& RefreshTimer() { return throttle.timer(); }

bool IsMyRaidFinished() { return isMyRaidFinished; }

// The exchange stores the new value before the message goes out, so a subscriber that asks
// IsMyRaidFinished already sees it. Setting the same value again publishes nothing.
void SetIsMyRaidFinished(bool isFinished) {
  if (std::exchange(isMyRaidFinished, isFinished) != isFinished) MM::pub(MM::Key::RaidCheckMyRaidFinished);
}

std::string GetTierStr(int tier) { return Locale::getValue("RAID.TIER", ZUtil::commaNotation(tier)); }

// Gives an empty name for an unknown boss and for one without a resource model, which is checked
// before the name is asked for.
std::string GetBossName(int bossId) {
  const auto boss = GetBossModel(bossId);
  return boss && boss->GetResourceModel() ? boss->GetName() : "";
}

}  // namespace RaidDataSet
