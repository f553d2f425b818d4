/*
 * Keeps the guild boss tables, the running season, the current fight and the results of the
 * members, and derives from them the boss's strength and its display texts. Everything sits in one
 * `state`, apart from the throttle that paces page refreshes. The season leads to a boss row,
 * whose `monster_grade_id` together with a grade leads to a monster; the stored monster record is
 * the starting point for the battle itself. `InitModel` resets all of it, so the server's records
 * are to be set afterwards. Functions about the current boss expect `HasCurrentBoss` to be true.
 */
#include "game/data_set/GuildBossDataSet.h"

#include "base/Text.h"
#include "control/resource/ResourceManager.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/data/CommonEnum.h"
#include "game/data/Table.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data/stage/CombatValue.h"
#include "game/data_set/Display.h"
#include "game/data_set/RefreshThrottle.h"
#include "game/data_set/StageDataSet.h"
#include "game/reward/ResultItem.h"
#include "util/Locale.h"
#include "util/RemainTimer.h"
#include "util/ZUtil.h"

namespace GuildBossDataSet {
namespace {

struct State {
  Ref<GuildBossConstModel> constModel;
  Table<GuildBossModel, &GuildBossModel::id> bosses;
  // Keyed by id and grade together: `find` needs both, while `list` with an id alone gives all
  // grades of that set.
  Table<GuildBossMonsterGradeModel, &GuildBossMonsterGradeModel::id, &GuildBossMonsterGradeModel::grade> grades;
  Table<GuildBossMonsterModel, &GuildBossMonsterModel::id> monsters;
  Table<GuildBossRewardModel, &GuildBossRewardModel::grade> rewards;
  Table<GuildBossSeasonRewardModel, &GuildBossSeasonRewardModel::id> seasonRewards;

  Ref<GuildBossSeason> season;
  Ref<GuildBoss> fight;
  Ref<GuildBossMonster> monster;
  Ref<PlayerGuildBoss> player;
  Ref<PlayerGuildBossBattleInfo> ownResult;
  Table<PlayerGuildBossBattleInfo, &PlayerGuildBossBattleInfo::player_id> memberResults;
  Table<GuildBossPartyView, &GuildBossPartyView::player_id> parties;
  Ref<GuildBossSnapshot> snapshot;
  RefList<GuildBossSeasonHistory> history;
  int ranking = 0;
  RefList<ResultItem> battleRewards;
  int battleLevel = 0;
} state;

RefreshThrottle throttle(REFRESH_TIME);

// Finds the row for a grade beyond the table by stepping back a whole cycle of bosses at a time,
// which keeps the same boss. With rows for 1 to 8, grade 11 has none, so 7 is tried next and
// returned. If no step hits, the grade drops to 0 or below, the loop ends, and the final lookup
// normally gives null.
auto rowOfGrade(int grade, auto find) {
  while (grade > 0 && !find(grade)) grade -= ATTRIBUTE_COUNT;
  return find(grade);
}

Ref<GuildBossModel> bossOfSeason() { return state.season ? GetBossModel(state.season->guild_boss_id) : nullptr; }

// Scales a base value linearly by completed boss cycles and exponentially by level steps. Both
// divisions drop the remainder, so strength rises in jumps: at grades 4, 8, 12 and at levels 5,
// 10, 15. Example with made-up factors: base 100, grade 9, level 12, grade factor 0.5 and level
// factor 2 give 2 cycles and 2 steps, so 100 * (2 * 0.5 + 1) * 2^2 = 800.
BBNumber grown(BBNumber base, int grade, int level, double gradeFactor, double levelFactor) {
  constexpr int LevelsPerStep = 5;
  const int cycles = grade / ATTRIBUTE_COUNT;
  const int steps = level / LevelsPerStep;
  return base * (cycles * gradeFactor + 1) * BBNumber::Pow(levelFactor, steps);
}

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("guild_boss_model_set");
  // Drops the season, the fight and the members' results too, not just the tables.
  state = {};
  throttle.reset();
  state.constModel = Bean::makeBean<GuildBossConstModel>(set["const"]);
  state.bosses.load(set["model"]);
  state.grades.load(set["monster_grade"]);
  state.monsters.load(set["monster"]);
  state.rewards.load(set["reward"]);
  state.seasonRewards.load(set["season_reward"]);
}

Ref<GuildBossConstModel> GetConst() { return state.constModel; }

Ref<GuildBossModel> GetBossModel(int id) { return state.bosses.find(id); }

Ref<GuildBossMonsterModel> GetMonsterModel(int id) { return state.monsters.find(id); }

Ref<GuildBossSeasonRewardModel> GetSeasonRewardModel(int leagueId) { return state.seasonRewards.find(leagueId); }

RefList<GuildBossSeasonRewardModel> GetSeasonRewardModelList() {
  auto rows = state.seasonRewards.list();
  sortBy(rows, &GuildBossSeasonRewardModel::id);
  return rows;
}

Ref<GuildBossRewardModel> GetRewardModel(int grade) {
  return rowOfGrade(grade, [](int tried) { return state.rewards.find(tried); });
}

Ref<GuildBossMonsterGradeModel> GetMonsterGradeModel(int id, int grade) {
  return rowOfGrade(grade, [=](int tried) { return state.grades.find(id, tried); });
}

// Null when no season is set, when its boss has no row, or when no grade of the cycle has one.
Ref<GuildBossMonsterGradeModel> GetMonsterGradeModelBySeason(int grade) {
  const auto boss = bossOfSeason();
  return boss ? GetMonsterGradeModel(boss->monster_grade_id, grade) : nullptr;
}

// Lists the monsters of all the grade rows of the season's boss. Requires a stored season whose
// boss is in the table, as the boss row is dereferenced directly.
RefList<GuildBossMonsterModel> GetMonsterModelListBySeason() {
  return mapped(state.grades.list(bossOfSeason()->monster_grade_id),
                [](const auto& row) { return GetMonsterModel(row->monster_id); });
}

Ref<GuildBossSeason> GetGuildBossSeason() { return state.season; }

void SetGuildBossSeason(const Json& json) { state.season = rowOf<GuildBossSeason>(json); }

Ref<GuildBoss> GetGuildBoss() { return state.fight; }

void SetGuildBoss(const Json& json) { state.fight = rowOf<GuildBoss>(json); }

Ref<GuildBossMonster> GetGuildBossMonster() { return state.monster; }

void SetGuildBossMonster(const Json& json) { state.monster = rowOf<GuildBossMonster>(json); }

Ref<PlayerGuildBoss> GetPlayerGuildBoss() { return state.player; }

void SetPlayerGuildBoss(const Json& json) { state.player = rowOf<PlayerGuildBoss>(json); }

Ref<PlayerGuildBossBattleInfo> GetPlayerGuildBossBattleInfo() { return state.ownResult; }

void SetPlayerGuildBossBattleInfo(const Json& json) { state.ownResult = rowOf<PlayerGuildBossBattleInfo>(json); }

Ref<GuildBossSnapshot> GetGuildBossSnapshot() { return state.snapshot; }

void SetGuildBossSnapshot(const Json& json) { state.snapshot = rowOf<GuildBossSnapshot>(json); }

RefList<GuildBossSeasonHistory> GetGuildBossSeasonHistoryList() { return state.history; }

void SetGuildBossSeasonHistory(const Json& array) { state.history = rowsOf<GuildBossSeasonHistory>(array); }

void SetJoinMemberBattleInfo(const Json& array) { state.memberResults.load(array); }

Ref<PlayerGuildBossBattleInfo> GetMemberBattleInfo(int playerId) { return state.memberResults.find(playerId); }

RefList<PlayerGuildBossBattleInfo> GetMemberBattleInfoList() { return state.memberResults.list(); }

RefList<PlayerGuildBossBattleInfo> GetMemberBattleInfoRank() {
  auto results = GetMemberBattleInfoList();
  sortByDescending(results, &PlayerGuildBossBattleInfo::total_purify_count);
  return results;
}

void SetGuildBossPartyViewList(const Json& array) { state.parties.load(array); }

void SetGuildBossPartyView(const Json& object) { state.parties.merge(object); }

Ref<GuildBossPartyView> GetGuildBossPartyView(int playerId) { return state.parties.find(playerId); }

int MyGuildRanking() { return state.ranking; }

// Text that does not parse as a number is stored as 0, the value for no ranking.
void SetMyGuildRanking(const std::string& rank) { state.ranking = text::tryInt(rank).value_or(0); }

RefList<ResultItem> BattleRewardList() { return state.battleRewards; }

void SetBattleRewardList(RefList<ResultItem> items) { state.battleRewards = std::move(items); }

int battleLevel() { return state.battleLevel; }

void SetBattleLevel(int level) { state.battleLevel = level; }

BBNumber GetGuildBossHp(BBNumber baseHp, int grade, int level) {
  return grown(baseHp, grade, level, CombatValue::GUILD_BOSS_HP_GRADE_FACTOR(),
               CombatValue::GUILD_BOSS_HP_LEVEL_FACTOR());
}

BBNumber GetGuildBossAtk(BBNumber baseAtk, int grade, int level) {
  return grown(baseAtk, grade, level, CombatValue::GUILD_BOSS_ATK_GRADE_FACTOR(),
               CombatValue::GUILD_BOSS_ATK_LEVEL_FACTOR());
}

// Requires a monster record whose grade has a row; ask `HasCurrentBoss` first.
int GetCurrentBossNeedPurifyCount() { return state.monster->GetGradeModel()->need_purify; }

Ref<GuildBossMonsterModel> GetCurrentBossModel() { return state.monster->GetModel(); }

// Checks each link in turn: the record, the row for its grade, and the monster that this row
// names. It is the guard for `MakeGuildBossInfo` and the other functions that dereference
// `state.monster`.
bool HasCurrentBoss() {
  const auto grade = state.monster ? state.monster->GetGradeModel() : nullptr;
  return grade && GetMonsterModel(grade->monster_id);
}

// The enemy side is a single unit, built from the monster's row and the grade of the current
// record.
RefList<CombatUnitInfo> MakeGuildBossInfo() {
  return {CombatUnitInfo::ofGuildBoss(*GetCurrentBossModel(), state.monster->grade)};
}

bool IsTorchActive() { return state.fight && state.fight->IsTorchActive(); }

// Starts from the constant torch power and lets the player's `IncTorchEffect` features modify it.
// Whether a torch burns is not considered here, so callers have to ask `IsTorchActive` themselves.
// The constants must be loaded.
BBNumber GetTorchDamageRatio() {
  return FeatureTypeManager::getResultValue(FeatureType::IncTorchEffect, BBNumber(state.constModel->torch_power));
}

bool CanRefresh() { return throttle.isReady(); }

// Starts the pause; `CanRefresh` only asks and never starts it, so the page must call this with
// each refresh.
void Refresh() { throttle.start(); }

const RemainTimer& RefreshTimer() { return throttle.timer(); }

std::string GetGradeStr(int grade) { return Locale::getValue("GUILDBOSS.INFO_GRADE", ZUtil::commaNotation(grade)); }

// The name comes from the stage tables, so the id must have a resource row there; the same holds
// for `GetBossThumb`.
std::string GetGuildBossName(int monsterId) {
  return Locale::get(StageDataSet::GetMonsterResourceModel(monsterId)->monster_name);
}

engine::Sprite GetBossThumb(int monsterId) {
  return ResourceManager::getSpriteFromAtlas(AtlasName::MONSTER_THUMBNAIL,
                                             StageDataSet::GetMonsterResourceModel(monsterId)->thumb_key);
}

// Builds the sprite name from the id without a table lookup: monster 12 gives
// "monster_full_guildboss_12".
engine::Sprite GetBossThumbFull(int monsterId) {
  return spriteFor(AtlasName::MONSTER_THUMBNAIL, "monster_full_guildboss_{}", monsterId);
}

std::string GetGuildBossSkillName(int monsterId) { return textFor("GUILDBOSS.BOSS_SKILLINFO_NAME_{}", monsterId); }

std::string GetGuildBossSkillDesc(int monsterId) { return textFor("GUILDBOSS.BOSS_SKILLINFO_DESC_{}", monsterId); }

}  // namespace GuildBossDataSet
