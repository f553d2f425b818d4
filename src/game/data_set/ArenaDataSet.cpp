/*
 * Holds the arena's tables, the player's standing and histories, the opponents on offer and the
 * one being fought. Replies fill the slots through `SetTargetInfo`; `SetBattleEnemyInfo` then
 * stores the full opponent and matches him to his slot by player id. `MakeEnemyInfoList` turns
 * that stored opponent into combat units and builds his captain on the way, so the opponent must
 * be set before it runs. The result values of a battle are stored by the caller and stay until
 * they are overwritten or `initModel` resets everything.
 */
#include "game/data_set/ArenaDataSet.h"

#include <algorithm>

#include "game/combat/rules/CombatUnitInfo.h"
#include "game/combat/rules/UnitType.h"
#include "game/data/Table.h"
#include "game/data/arena/ArenaSeason.h"
#include "game/data/arena/PlayerArena.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data/hero/Hero.h"
#include "game/data/party/Party.h"
#include "game/data/party/PartyView.h"
#include "game/data_set/Display.h"
#include "game/reward/ResultItem.h"
#include "util/ZUtil.h"

namespace ArenaDataSet {
namespace {

// Limits the attack history only when a battle is added to it; lists set as a whole are not cut.
constexpr size_t HistoryLength = 10;

struct State {
  Ref<ArenaConstModel> constModel;
  Table<ArenaLeagueModel, &ArenaLeagueModel::id> leagues;

  Ref<PlayerArena> player;
  Ref<ArenaSeason> season;
  Ref<ArenaPrevSeasonData> prevSeason;
  OrderedMap<int, ArenaTargetInfo> targets;
  RefList<ArenaBattleHistory> attacks;
  RefList<ArenaBattleHistory> defenses;

  ArenaBattleEnemyInfo enemy;
  ArenaTargetInfo enemyTarget;
  // Built from `enemy` in a separate step, so setting a new opponent does not change it by itself.
  Ref<CaptainCombatData> enemyCaptain;
  int prevLeagueId = 0;
  int prevScore = 0;
  Ref<ResultItem> battleReward;
} state;

}  // namespace

void initModel(const Json& json) {
  const Json& set = json.at("arena_model_set");
  // Standing, histories and opponents go with the tables, so they have to be set again after a
  // reload.
  state = {};
  state.constModel = Bean::makeBean<ArenaConstModel>(set["arena_const_model"]);
  state.leagues.load(set["arena_league_model"]);
}

Ref<ArenaConstModel> GetArenaConstModel() { return state.constModel; }

RefList<ArenaLeagueModel> getArenaLeagueModelList() { return state.leagues.list(); }

Ref<ArenaLeagueModel> GetArenaLeagueModel(int id) { return state.leagues.find(id); }

// Needs loaded constants and an existing row for the id. The row's `league` is compared, not its
// id: with `start_top_league` at 5, leagues 5 and up count as top.
bool isTopLeague(int leagueId) { return GetArenaLeagueModel(leagueId)->league >= state.constModel->start_top_league; }

Ref<PlayerArena> getPlayerArena() { return state.player; }

void setPlayerArena(const Json& json) { replaceFrom(state.player, json); }

Ref<ArenaSeason> getArenaSeason() { return state.season; }

void setArenaSeason(const Json& json) { replaceFrom(state.season, json); }

const OrderedMap<int, ArenaTargetInfo>& TargetInfoDic() { return state.targets; }

void SetTargetInfo(int slot, const Json& arena, const Json& party, const Json& captain, const Json& heroes) {
  // A slot that is already filled is overwritten. The arena object is dereferenced while the entry
  // is built, so it must be present.
  state.targets.insert_or_assign(
      slot, ArenaTargetInfo(*Bean::makeBean<PlayerArena>(arena), Bean::makeBean<PartyView>(party),
                            Bean::makeBean<PlayerCaptain>(captain), Bean::makeBeanList<Hero>(heroes)));
}

RefList<ArenaBattleHistory> battleHistoryAttackList() { return state.attacks; }

RefList<ArenaBattleHistory> battleHistoryDefenseList() { return state.defenses; }

void SetBattleHistoryAttackList(const Json& array) {
  // A reply without the array keeps the history already held.
  if (array) state.attacks = rowsOf<ArenaBattleHistory>(array);
}

void SetBattleHistoryDefenseList(const Json& array) {
  if (array) state.defenses = rowsOf<ArenaBattleHistory>(array);
}

void UpdateBattleHistoryAttack(const Json& json) {
  // Inserting at the front keeps the newest battle first, so the cut below drops the oldest: a
  // list of 10 grows to 11 and loses its last entry.
  state.attacks.insert(state.attacks.begin(), Bean::makeBean<ArenaBattleHistory>(json));
  if (state.attacks.size() > HistoryLength) state.attacks.resize(HistoryLength);
}

Ref<ArenaBattleHistory> GetRecentBattleHistory() { return state.attacks.empty() ? nullptr : state.attacks.front(); }

void SetBattleEnemyInfo(ArenaBattleEnemyInfo enemy) {
  // Stored before the search, which must read the id from `state.enemy` because the parameter has
  // been moved from.
  state.enemy = std::move(enemy);
  const auto candidate = std::ranges::find(state.targets, state.enemy.playerArena->player_id,
                                           [](const auto& entry) { return entry.second.playerId; });
  // The entry is copied, so refilling the slot later does not alter the opponent of this battle.
  // If no slot holds the player, the earlier target stays.
  if (candidate != state.targets.end()) state.enemyTarget = candidate->second;
}

// Builds the captain data at once, so `enemyCaptainData` answers without `MakeEnemyInfoList`. The
// captain is not moved into the first call because the second line needs him again.
void SetTestBattleEnemyInfo(Ref<PlayerCaptain> captain, RefList<Hero> heroes) {
  state.enemy = ArenaBattleEnemyInfo::forTest(captain, std::move(heroes), {}, {}, {});
  state.enemyCaptain = makeRef<CaptainCombatData>(captain, state.enemy.captainPreset, state.enemy.captainTraitList);
}

const ArenaBattleEnemyInfo& battleEnemyInfo() { return state.enemy; }

const ArenaTargetInfo& battleEnemyTargetInfo() { return state.enemyTarget; }

Ref<CaptainCombatData> enemyCaptainData() { return state.enemyCaptain; }

// Follows the order of the party's battle members and drops none of them, which
// `MakeEnemyInfoList` depends on to number the cells.
RefList<Hero> getEnemyPartyHeroList() {
  return mapped(state.enemy.party->GetMemberList(Party::MemberType::Battle),
                [](int heroId) { return state.enemy.GetHero(heroId); });
}

RefList<CombatUnitInfo> MakeEnemyInfoList() {
  const auto& enemy = state.enemy;
  // Made anew on each call; a reference taken from `enemyCaptainData` before still points to the
  // previous object.
  state.enemyCaptain = makeRef<CaptainCombatData>(enemy.playerCaptain, enemy.captainPreset, enemy.captainTraitList);
  RefList<CombatUnitInfo> units{CombatUnitInfo::ofCaptain(
      state.enemyCaptain, enemy.playerCaptain->GetCaptainLevel(Party::PartyType::Arena), UnitType::enemy_captain)};
  int cell = 0;
  for (const auto& hero : getEnemyPartyHeroList()) {
    // Counted before the empty check so that an empty slot uses up its number: hero ids 7, 0, 9
    // give units in cells 1 and 3.
    ++cell;
    if (hero->hero_id == 0) continue;
    // The grade passed along is the captain's, the same for each of his heroes.
    units.push_back(CombatUnitInfo::ofPartyHero(*hero, hero->GetEnemyHeroLevel(Party::PartyType::Arena),
                                                enemy.playerCaptain->grade, enemy.GetHeroEquipList(hero->hero_id),
                                                enemy.GetHeroEmblem(hero->hero_id), UnitType::enemy_hero, cell));
  }
  return units;
}

// Setting the player's standing does not fill the previous league or score; the caller stores both
// itself.
int prevArenaLeagueId() { return state.prevLeagueId; }

void SetPrevArenaLeagueId(int leagueId) { state.prevLeagueId = leagueId; }

int prevArenaScore() { return state.prevScore; }

void SetPrevArenaScore(int score) { state.prevScore = score; }

Ref<ResultItem> battleReward() { return state.battleReward; }

void SetBattleReward(Ref<ResultItem> reward) { state.battleReward = std::move(reward); }

Ref<ArenaPrevSeasonData> prevSeasonData() { return state.prevSeason; }

void SetPrevSeasonData(const Json& reply) {
  const auto snapshot = rowOf<PlayerArenaSnapshot>(reply["prev_season_snapshot"]);
  // A reply without a snapshot clears what was held, and its season history is then not read.
  state.prevSeason =
      snapshot ? makeRef<ArenaPrevSeasonData>(snapshot, rowsOf<ArenaSeasonHistory>(reply["season_history"])) : nullptr;
}

void ClearPrevSeasonData() { state.prevSeason = nullptr; }

std::string GetScoreStr(int score) {
  // Scores below 1 show as a dash after the icon, so 0 reads as no score.
  return fmt::format("<sprite name=\"icon_resultitem_602_s\"> {0}", score < 1 ? "-" : ZUtil::commaNotation(score));
}

engine::Sprite GetLeagueIcon(int leagueId) {
  return spriteFor(AtlasName::BASE_POINT, "icon_arena_league_{}", leagueId);
}

std::string GetLeagueName(int leagueId) { return textFor("ARENA.LEAGUE_{}", leagueId); }

}  // namespace ArenaDataSet
