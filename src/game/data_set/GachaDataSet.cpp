/*
 * Holds the banners, their hero pools, the pull constants and the player's gacha state in one
 * file-wide `state`. `initModel` fills the static part and empties the player's part, so the
 * player setters have to run after it. Pools are filtered against the hero tables while they load,
 * which makes a later change to those tables invisible here. Lookups go straight to the tables.
 */
#include "game/data_set/GachaDataSet.h"

#include "base/Error.h"
#include "game/data/Table.h"
#include "game/data/gacha/GachaModel.h"
#include "game/data/hero/HeroTables.h"
#include "game/data/player/Player.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/IdPairs.h"

namespace GachaDataSet {
namespace {

constexpr int DefaultMileageMax = 400;
constexpr auto AdjustKey = "gacha_adjust";

struct State {
  Ref<GachaConstModel> constants;
  Table<GachaModel, &GachaModel::id> banners;
  OrderedMap<int, std::vector<int>> pools;

  Ref<PlayerGacha> player;
  Table<GachaAdjust, &GachaAdjust::gacha_id> mileage;
} state;

/// `entries` reads "1,101 1,102 2,205": a pool and one of its heroes each.
void loadPools(const std::string& entries) {
  for (const auto& [poolId, heroId] : readIdPairs(entries, "gacha hero pool")) {
    // The pool is created before the hero is checked, so one whose heroes are all unknown or
    // inactive yields an empty list from `getHeroPoolList`, not null.
    auto& pool = state.pools[poolId];
    const auto hero = HeroDataSet::getManageModel(heroId);
    if (hero && hero->is_active) pool.push_back(hero->hero_id);
  }
}

}  // namespace

void initModel(const Json& payload) {
  const Json set = payload["gacha_model_set"];
  if (!set) return;
  if (!set.isObject()) throw Error("The gacha table is no object");  // before the banners in use are dropped
  // Only the constants are carried over; pools must start empty, because `loadPools` appends and a
  // second load would otherwise list each hero twice.
  state = {.constants = state.constants};
  replaceFrom(state.constants, set["gacha_const_model"]);
  loadPools(set["gacha_hero_pool_str"].text(""));
  state.banners.load(set["gacha_model"]);
}

Ref<GachaConstModel> getGachaConstModel() { return state.constants; }
int getMileageMax() { return state.constants ? state.constants->mileage_use_price : DefaultMileageMax; }
Ref<GachaModel> getGachaModel(int id) { return state.banners.find(id); }
RefList<GachaModel> getModelList() { return state.banners.list(); }
const std::vector<int>* getHeroPoolList(int id) { return findIn(state.pools, id); }

RefList<GachaModel> getModelListByOrder() {
  auto banners = getModelList();
  sortByDescending(banners, [](const auto& banner) { return banner->order; });
  return banners;
}

Ref<PlayerGacha> setPlayerGacha(const Json& payload) {
  const auto record = rowOf<PlayerGacha>(payload["player_gacha"]);
  // A reply without the record leaves the stored one in place, yet the caller gets null and can
  // tell the two cases apart.
  if (record) state.player = record;
  return record;
}

void setGachaAdjustList(const Json& payload) {
  if (payload[AdjustKey]) state.mileage.load(payload[AdjustKey]);
}

void updateGachaAdjust(const Json& payload) { state.mileage.merge(payload[AdjustKey]); }
void updateGachaAdjust(const Ref<GachaAdjust>& adjust) { state.mileage.put(adjust); }
Ref<PlayerGacha> getPlayerGacha() { return state.player; }
Ref<GachaAdjust> getGachaAdjust(int gachaId) { return state.mileage.find(gachaId); }

}  // namespace GachaDataSet
