/*
 * Serves the tables of the islands and their floors, the player's progress and parties there, and
 * the battle and reward at hand, all from one file-local state. initModel resets that state before
 * it loads the tables, so player data has to be set after it. The floor rows feed both the
 * monsters of a battle and the reward texts, and the constants feed the hero bonus. The battle id
 * and the reward are only held here between the callers that set and read them.
 */
#include "game/data_set/FlyIslandDataSet.h"

#include <algorithm>

#include "base/Containers.h"
#include "game/combat/rules/CombatUnitInfo.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/Table.h"
#include "game/data/feature/FeatureTypeManager.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "util/TimeControl.h"

namespace FlyIslandDataSet {
namespace {

// The tables loaded by initModel come first, then what the player's replies and battles bring.
struct State {
  Ref<FlyIslandConstModel> constModel;
  Table<FlyIslandModel, &FlyIslandModel::id> islands;
  // Keyed by island and floor, which lets GetFloorModelList fetch one island's floors by the first
  // key alone.
  Table<FlyIslandFloorModel, &FlyIslandFloorModel::id, &FlyIslandFloorModel::floor> floors;

  Ref<PlayerFlyIsland> player;
  Table<PlayerFlyIslandParty, &PlayerFlyIslandParty::partyType> parties;
  int battleId = 0;
  Ref<ResultItem> reward;
} state;

}  // namespace

void initModel(const Json& json) {
  const Json& set = json.at("fly_island_model_set");
  state = {};
  state.constModel = Bean::makeBean<FlyIslandConstModel>(set["fly_island_const_model"]);
  state.islands.load(set["fly_island_model"]);
  state.floors.load(set["fly_island_floor_model"]);
}

Ref<FlyIslandConstModel> constModel() { return state.constModel; }

RefList<FlyIslandModel> GetModelList() { return state.islands.list(); }

Ref<FlyIslandModel> GetModel(int islandId) { return state.islands.find(islandId); }

Ref<FlyIslandModel> GetModelByPartyType(Party::PartyType type) {
  return firstWhere(GetModelList(), [=](const auto& island) { return island->partyType() == type; });
}

RefList<FlyIslandFloorModel> GetFloorModelList(int islandId) { return state.floors.list(islandId); }

Ref<FlyIslandFloorModel> GetFloorModel(int islandId, int floor) { return state.floors.find(islandId, floor); }

// The floor must have a row. Its level_adjust is applied to every monster on it.
RefList<CombatUnitInfo> GetFloorMonsterInfoList(int islandId, int floor) {
  const auto row = GetFloorModel(islandId, floor);
  RefList<CombatUnitInfo> units;
  // The count is taken before the new unit is added, so the monsters receive 0, 1, 2 and so on, in
  // the order of the row's list.
  for (const auto& monster : row->getMonsterList())
    units.push_back(CombatUnitInfo::ofScaledBoss(*monster, row->level_adjust, countOf(units)));
  return units;
}

void SetFlyIslandBossSD(const ui::FigureView& view, const FlyIslandFloorModel& floor) {
  SDManager::SetMonsterSkeletonGraphic(view, floor.monster_id, true);
}

// Each hero of the island's element adds attribute_bonus once. With 0.25 and two matching heroes
// the result is 0.25 * 2 * 100 = 50; the cast drops a fraction, so 12.5 becomes 12.
int GetBonusValue(const std::vector<int>& heroIds, const FlyIslandModel& island) {
  const auto matching = std::ranges::count_if(heroIds, [&](int heroId) {
    // A hero id of 0 is skipped before the lookup, because the model found is read without a
    // check.
    return heroId != 0 && HeroDataSet::getHeroModel(heroId)->attribute == island.bonusType;
  });
  return static_cast<int>(state.constModel->attribute_bonus * static_cast<float>(matching) * 100);
}

bool IsBonusDay(const FlyIslandModel& island) {
  return contains(island.enter_day, TimeControl::GetNowDayOfWeekByGame());
}

int GetRewardAmount(const FlyIslandFloorModel& floor) {
  return FeatureTypeManager::getResultValue(FeatureType::IncMaterialEarn, floor.reward_value);
}

// On a bonus day the same amount is shown twice, the second time in colour, and not as a sum.
// GetRewardAmount therefore stays the single amount on every day.
std::string GetRewardAmountStr(const FlyIslandFloorModel& floor) {
  const auto island = floor.getModel();
  const std::string text = ResultItemUtil::getAmountStr(island->rewardType, GetRewardAmount(floor));
  return IsBonusDay(*island) ? text + "<color=#FFDC47>+" + text + "</color>" : text;
}

Ref<PlayerFlyIsland> playerFlyIsland() { return state.player; }

// A reply without the record leaves the present one in place.
void SetPlayerFlyIsland(const Json& json) { replaceFrom(state.player, json); }

Ref<PlayerFlyIslandParty> GetPlayerFlyIslandParty(Party::PartyType type) { return state.parties.find(type); }

// Merges by party type, so parties that the reply does not mention stay as they are.
void SetPlayerFlyIslandParty(const Json& json) { state.parties.merge(json); }

int battleId() { return state.battleId; }

void SetBattleId(int id) { state.battleId = id; }

Ref<ResultItem> rewardItem() { return state.reward; }

void SetRewardItem(Ref<ResultItem> item) { state.reward = std::move(item); }

}  // namespace FlyIslandDataSet
