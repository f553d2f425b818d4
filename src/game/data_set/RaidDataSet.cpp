#include "game/data_set/RaidDataSet.h"

#include <algorithm>
#include <utility>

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

struct State {
  Ref<RaidConstModel> constModel;
  Table<RaidModel, &RaidModel::id> models;
  Table<RaidFloorModel, &RaidFloorModel::id, &RaidFloorModel::tier, &RaidFloorModel::level> floors;
  Table<RaidBossModel, &RaidBossModel::id> bosses;
  Groups<RaidRewardModel, &RaidRewardModel::id> rewards;
  Table<RaidRewardGradeModel, &RaidRewardGradeModel::id, &RaidRewardGradeModel::grade> rewardGrades;
  int maxTier = 0;
  int maxLevel = 0;

  Ref<RaidSeason> season;
  Ref<PlayerRaid> player;
  RaidTable myRaids;
  RaidTable joinedRaids;
  RaidTable otherRaids;
  Table<PlayerRaidBattle, &PlayerRaidBattle::battle_id> myShares;
  Table<RaidMemberView, &RaidMemberView::player_id> members;
  bool isMyRaidFinished = false;

  Ref<RaidBattleInfo> battleRaid;
  RefList<ResultItem> battleRewards;
  int heartState = 0;
} state;

RefreshThrottle throttle(RefreshSeconds);

bool refuse(std::string_view reasonKey, bool playToast) {
  if (playToast) UIManager::playToast(Locale::get(reasonKey));
  return false;
}

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("raid_model_set");
  state = {};
  throttle.reset();
  state.constModel = Bean::makeBean<RaidConstModel>(set["const"]);
  state.models.load(set["model"]);
  state.floors.load(set["floor"]);
  for (const auto& floor : state.floors.list()) {
    state.maxTier = std::max(state.maxTier, floor->tier);
    state.maxLevel = std::max(state.maxLevel, floor->level);
  }
  state.bosses.load(set["boss"]);
  state.rewards.load(set["reward"]);
  state.rewardGrades.load(set["reward_grade"]);
}

Ref<RaidConstModel> GetConst() { return state.constModel; }

Ref<RaidModel> GetModel(int raidId) { return state.models.find(raidId); }

Ref<RaidFloorModel> GetFloorModel(int floorId, int tier, int level) { return state.floors.find(floorId, tier, level); }

Ref<RaidBossModel> GetBossModel(int bossId) { return state.bosses.find(bossId); }

RefList<RaidRewardModel> GetRewardModelList(int rewardId, int grade) {
  return filtered(state.rewards.list(rewardId), [=](const auto& row) { return row->reward_grade == grade; });
}

int GetRewardModelTotalWeight(int rewardId, int grade) {
  int total = 0;
  for (const auto& row : GetRewardModelList(rewardId, grade)) total += row->weight;
  return total;
}

std::vector<int> GetRewardGradeList(int rewardId) {
  return mapped(state.rewardGrades.list(rewardId), &RaidRewardGradeModel::grade);
}

Ref<RaidRewardGradeModel> GetRewardGradeModel(int rewardId, int grade) {
  return state.rewardGrades.find(rewardId, grade);
}

int MaxTier() { return state.maxTier; }

int MaxLevel() { return state.maxLevel; }

Ref<RaidSeason> raidSeason() { return state.season; }

void SetRaidSeason(const Json& json) { replaceFrom(state.season, json); }

Ref<PlayerRaid> playerRaid() { return state.player; }

void SetPlayerRaid(const Json& json) { replaceFrom(state.player, json); }

void SetMyBattleInfo(const Json& object) { state.myRaids.merge(object); }

void SetMyBattleInfoList(const Json& array) { state.myRaids.load(array); }

Ref<RaidBattleInfo> GetMyRaidBattleInfo(int64_t battleId) { return state.myRaids.find(battleId); }

RefList<RaidBattleInfo> GetMyRaidBattleInfoList() { return state.myRaids.list(); }

Ref<RaidBattleInfo> GetMyLastBattleInfo() {
  return firstWhere(GetMyRaidBattleInfoList(),
                    [](const auto& raid) { return !raid->isRaidEnd() && !raid->can_assist; });
}

void SetMyJoinRaidBattleInfo(const Json& array) {
  if (array) state.joinedRaids.load(array);
}

void SetMyJoinPlayerRaidBattle(const Json& array) {
  if (array) state.myShares.load(array);
}

Ref<RaidBattleInfo> GetMyJoinRaidBattleInfo(int64_t battleId) { return state.joinedRaids.find(battleId); }

Ref<PlayerRaidBattle> GetMyJoinPlayerRaidBattle(int64_t battleId) { return state.myShares.find(battleId); }

RefList<PlayerRaidBattle> GetMyJoinPlayerRaidBattleList() { return state.myShares.list(); }

void SetOtherRaidBattleInfo(const Json& array) { state.otherRaids.load(array); }

void AddOtherRaidBattleInfo(const Json& object) {
  const auto raid = rowOf<RaidBattleInfo>(object);
  if (!raid) return;
  if (raid->is_clear) {
    state.otherRaids.erase(raid->battle_id);
  } else {
    state.otherRaids.put(raid);
  }
}

Ref<RaidBattleInfo> GetOtherRaidBattleInfo(int64_t battleId) { return state.otherRaids.find(battleId); }

RefList<RaidBattleInfo> GetOtherRaidBattleInfoList() { return state.otherRaids.list(); }

void SetRaidMemberView(const Json& array) { state.members.merge(array); }

Ref<RaidMemberView> GetRaidMemberView(int playerId) { return state.members.find(playerId); }

void AfterBattle(const Json& raid, RefList<ResultItem> rewards, const std::string& heartState) {
  state.battleRaid = rowOf<RaidBattleInfo>(raid);
  state.battleRewards = std::move(rewards);
  state.heartState = text::tryInt(heartState).value_or(0);
}

Ref<RaidBattleInfo> BattleRaidInfo() { return state.battleRaid; }

RefList<ResultItem> BattleRewardList() { return state.battleRewards; }

int BattleHeartState() { return state.heartState; }

RefList<CombatUnitInfo> MakeRaidBossInfo(const RaidBattleInfo& info) {
  return {CombatUnitInfo::ofRaidBoss(*GetBossModel(info.boss_id), info)};
}

BattleCount GetBattleCount(const RaidBattleInfo& info) {
  const bool isMine = info.summon_player_id == PlayerDataSet::player()->id;
  const int total = isMine ? state.constModel->my_battle_count : state.constModel->other_battle_count;
  const auto share = GetMyJoinPlayerRaidBattle(info.battle_id);
  return {total, share ? share->remain_battle_count : total};
}

bool CanBattle(const Ref<RaidBattleInfo>& info, bool playWarningToast) {
  if (!info) return refuse("SERVER_invalid_state", playWarningToast);
  if (info->is_battle) return refuse("SERVER_raid_already_battle", playWarningToast);
  if (GetBattleCount(*info).remaining == 0) return refuse("SERVER_raid_no_entry_count", playWarningToast);
  if (TimeControl::nowIsAfter(info->end_at)) return refuse("SERVER_raid_pass_time", playWarningToast);
  return true;
}

bool CanSweep(const Ref<RaidBattleInfo>& info, bool playWarningToast) {
  if (!CanBattle(info, playWarningToast)) return false;
  return CheckCanSweep(*info) || refuse("SERVER_raid_cannnot_sweep_level", playWarningToast);
}

bool CheckCanSweep(int tier, int level) {
  return std::pair(tier, level) <= std::pair(state.player->sweep_tier, state.player->sweep_level);
}

bool CheckCanSweep(const RaidBattleInfo& info) { return CheckCanSweep(info.tier, info.level); }

void SaveSummonInfo(int seasonId, int tier, int level) {
  CSave::SetInt("raid_season", seasonId);
  CSave::SetInt("raid_tier", tier);
  CSave::SetInt("raid_level", level);
}

bool CanRefresh() { return throttle.isReady(); }

void Refresh() { throttle.start(); }

const RemainTimer& RefreshTimer() { return throttle.timer(); }

bool IsMyRaidFinished() { return state.isMyRaidFinished; }

void SetIsMyRaidFinished(bool isFinished) {
  if (std::exchange(state.isMyRaidFinished, isFinished) != isFinished) MM::pub(MM::Key::RaidCheckMyRaidFinished);
}

std::string GetTierStr(int tier) { return Locale::getValue("RAID.TIER", ZUtil::commaNotation(tier)); }

std::string GetBossName(int bossId) {
  const auto boss = GetBossModel(bossId);
  return boss && boss->GetResourceModel() ? boss->GetName() : "";
}

}  // namespace RaidDataSet
