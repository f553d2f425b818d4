/*
 * Keeps the alchemy tables, the player's offers and the last crafted pieces in one file-local
 * `state`. `InitModel` fills the tables and has to come first, since the tier check reads the
 * constants. The player setters then store what a reply brings, and the getters hand it out.
 * Whether a tier is open is worked out on each call from the fly island data set, so nothing here
 * needs refreshing when a floor is cleared.
 */
#include "game/data_set/AlchemyDataSet.h"

#include "game/data/Table.h"
#include "game/data/alchemy/AlchemyTables.h"
#include "game/data/alchemy/PlayerAlchemy.h"
#include "game/data/equipment/EquipmentView.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/IdPairs.h"
#include "util/MM.h"

namespace AlchemyDataSet {
namespace {

// Required floor for a tier that `tierOpenDic` does not list; such a tier stays closed while every
// island floor is below 10000.
constexpr int UnreachableFloor = 10000;

struct State {
  Ref<AlchemyConstModel> constants;
  Table<AlchemyModel, &AlchemyModel::tier> tiers;
  Table<AlchemyLevelModel, &AlchemyLevelModel::level> levels;
  Table<AlchemySpecialModel, &AlchemySpecialModel::id> specials;
  Table<AlchemySpecialTierModel, &AlchemySpecialTierModel::alchemy_special_id, &AlchemySpecialTierModel::tier>
      specialTiers;
  OrderedMap<int, std::vector<int>> specialPools;

  Ref<PlayerAlchemy> offers;
  Ref<EquipmentView> result;
  RefList<EquipmentView> results;
} state;

// Gives 0 when there is no island data or no floor in it.
int highestIslandFloor() {
  int highest = 0;
  if (const auto islands = FlyIslandDataSet::playerFlyIsland()) {
    for (const auto& [island, floor] : islands->stageMap) highest = std::max(highest, floor);
  }
  return highest;
}

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("alchemy_data_set");
  // Clears offers and results too, so player data must be set after this call.
  state = {};
  state.constants = rowOf<AlchemyConstModel>(set["alchemy_const_model"]);
  state.tiers.load(set["alchemy_model"]);
  state.levels.load(set["alchemy_level_model"]);
  state.specials.load(set["alchemy_special_model"]);
  state.specialTiers.load(set["alchemy_special_tier_model"]);
  // Pairs with the same first id gather in one pool: (1, 101) and (1, 102) give special 1 the
  // heroes 101 and 102.
  for (const auto& [special, hero] : readIdPairs(set["alchemy_special_pool_str"].text(""), "alchemy hero pool"))
    state.specialPools[special].push_back(hero);
}

Ref<AlchemyConstModel> ConstModel() { return state.constants; }
Ref<AlchemyModel> GetModel(int tier) { return state.tiers.find(tier); }
Ref<AlchemyLevelModel> GetLevelModel(int level) { return state.levels.find(level); }
// Relies on levels without gaps, because a missing next row is what marks the maximum.
bool IsMaxLevel(int level) { return !GetLevelModel(level + 1); }
Ref<AlchemySpecialModel> GetSpecialModel(int id) { return state.specials.find(id); }
Ref<AlchemySpecialTierModel> GetSpecialTierModel(int id, int tier) { return state.specialTiers.find(id, tier); }
std::vector<int> getSpecialHeroPoolList(int id) { return valueOr(state.specialPools, id); }
int AlchemySpecialLastId() { return std::max(1, state.specials.largestKey()); }

bool IsTierOpen(int tier) {
  // With floors 12 and 31 on two islands the highest is 31, so a tier that asks for 30 is open.
  return highestIslandFloor() >= valueOr(state.constants->tierOpenDic, tier, UnreachableFloor);
}

void SetPlayerAlchemy(const Json& object) {
  if (!object) return;
  state.offers = Bean::makeBean<PlayerAlchemy>(object);
  // Published after the offers are replaced, so a listener that reads `playerAlchemy` gets the new
  // ones.
  MM::pub(MM::Key::ChangeEquipmentOrb);
}

void SetAlchemyResult(const Json& object) { replaceFrom(state.result, object); }

void SetAlchemyResultList(const Json& array) {
  if (!array) return;
  state.results = Bean::makeBeanList<EquipmentView>(array);
  // An empty list empties the results but leaves the earlier single result in place.
  if (!state.results.empty()) state.result = state.results.back();
}

Ref<PlayerAlchemy> playerAlchemy() { return state.offers; }
Ref<EquipmentView> AlchemyResult() { return state.result; }
RefList<EquipmentView> AlchemyResultList() { return state.results; }

}  // namespace AlchemyDataSet
