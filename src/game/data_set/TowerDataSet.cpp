/*
 * Serves the tower's floors, bosses and floor effects, and carries the state that passes between
 * the tower's screens and its battles. initModel loads the fixed tables, while the player's record
 * and the season come in separately as JSON. The battle and first-visit fields are plain values: a
 * setter stores them, a getter returns them, and no rule ties one to another here.
 */
#include "game/data_set/TowerDataSet.h"

#include "game/data/Table.h"
#include "game/data/combat/CombatGroupEffectModel.h"
#include "game/data/tower/PlayerTower.h"
#include "game/data/tower/TowerModel.h"
#include "game/data_set/SkillDataSet.h"

namespace TowerDataSet {
namespace {

struct State {
  Ref<TowerConstModel> constModel;
  Table<TowerModel, &TowerModel::id> floors;
  Table<TowerBossModel, &TowerBossModel::id> bosses;
  Groups<TowerFloorModel, &TowerFloorModel::id> effectsOfTower;

  Ref<PlayerTower> player;
  Ref<TowerSeason> season;
  int battleId = 0;
  int battleFloor = 0;
  bool afterClearState = false;
  bool isFirstPage = false;
  int beforeFloor = 0;
} state;

}  // namespace

// Resetting the state also drops the player's record, the season and the battle fields, so those
// have to be set after this call, not before.
void initModel(const Json& json) {
  const Json& set = json.at("tower_model_set");
  state = {};
  state.constModel = Bean::makeBean<TowerConstModel>(set["tower_const_model"]);
  state.floors.load(set["tower_model"]);
  state.bosses.load(set["tower_boss_model"]);
  state.effectsOfTower.load(set["tower_floor_model"]);
}

Ref<TowerConstModel> getTowerConstModel() { return state.constModel; }

Ref<TowerModel> getTowerModel(int floor) { return state.floors.find(floor); }

RefList<TowerModel> getTowerModelList() { return state.floors.list(); }

// Counts rows and does not look at ids, so it equals the highest floor only while the ids run from
// 1 without gaps.
int getMaxFloor() { return countOf(state.floors.list()); }

Ref<TowerBossModel> GetBossModel(int bossId) { return state.bosses.find(bossId); }

// Rows are grouped by tower id, and one floor can have several, hence a filter within the group
// and a list as the result.
RefList<TowerFloorModel> GetFloorModelList(int towerId, int floor) {
  return filtered(state.effectsOfTower.list(towerId), [=](const auto& row) { return row->floor == floor; });
}

// Resolves each row's group_effect_id through SkillDataSet. A row whose effect is not found is
// skipped, so the list can be shorter than that of GetFloorModelList and its positions need not
// match.
RefList<CombatGroupEffectModel> GetFloorEffectList(int towerId, int floor) {
  RefList<CombatGroupEffectModel> effects;
  for (const auto& row : GetFloorModelList(towerId, floor)) {
    if (const auto effect = SkillDataSet::GetCombatGroupEffectModel(row->group_effect_id)) effects.push_back(effect);
  }
  return effects;
}

Ref<PlayerTower> getPlayerTower() { return state.player; }

void setPlayerTower(const Json& json) { replaceFrom(state.player, json); }

Ref<TowerSeason> getTowerSeason() { return state.season; }

void setTowerSeason(const Json& json) { replaceFrom(state.season, json); }

int battleId() { return state.battleId; }

void SetBattleId(int id) { state.battleId = id; }

int battleFloor() { return state.battleFloor; }

void SetBattleFloor(int floor) { state.battleFloor = floor; }

bool afterClearState() { return state.afterClearState; }

void SetAfterClearState(bool isAfterClear) { state.afterClearState = isAfterClear; }

bool isFirstPage() { return state.isFirstPage; }

void SetIsFirstPage(bool isFirst) { state.isFirstPage = isFirst; }

int beforeFloor() { return state.beforeFloor; }

void SetBeforeFloor(int floor) { state.beforeFloor = floor; }

}  // namespace TowerDataSet
