/*
 * Holds the guild-war tables of floors, shop and pass, and the player's progress, purchases and
 * last battle rewards, in one file-local state. InitModel comes first, as it resets everything,
 * and SetSeason can then put the reply's times over the loaded constants. The player's record and
 * pass are replaced whole and announced through MM, while floors and purchases are merged without
 * a message.
 */
#include "game/data_set/GVGDataSet.h"

#include "game/data/Table.h"
#include "game/data/gvg/GVGModel.h"
#include "game/data/gvg/PlayerGVG.h"
#include "game/reward/ResultItem.h"
#include "util/MM.h"

namespace GVGDataSet {
namespace {

// The one row of the pass table that GetPassGVGModel hands out.
constexpr int PassId = 1;

struct State {
  Ref<GVGConstModel> constModel;
  Table<GVGFloorModel, &GVGFloorModel::floor> floorModels;
  Table<GVGShopModel, &GVGShopModel::shop_id> shopModels;
  Table<PassGVGModel, &PassGVGModel::id> passModels;
  Table<PassGVGLevelModel, &PassGVGLevelModel::level> passLevels;

  Ref<PlayerGVG> player;
  Ref<PlayerGVGPass> pass;
  Table<PlayerGVGFloor, &PlayerGVGFloor::floor> floors;
  Table<PlayerGVGShop, &PlayerGVGShop::shop_id> purchases;
  RefList<ResultItem> battleRewards;
} state;

// Without a record in the reply the old one stays and nothing is published. The player's record
// and the pass share the same message, so a subscriber cannot tell from the key which of them
// changed.
template <class T>
void replaceAndAnnounce(Ref<T>& record, const Json& json) {
  if (!json) return;
  record = Bean::makeBean<T>(json);
  // Published after the assignment, so that a subscriber who reads the record on this message gets
  // the new one.
  MM::pub(MM::Key::GVGPassUpdated);
}

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("gvg_model_set");
  state = {};
  state.constModel = Bean::makeBean<GVGConstModel>(set["const"]);
  state.floorModels.load(set["floor"]);
  state.shopModels.load(set["shop"]);
  state.passModels.load(set["pass"]);
  state.passLevels.load(set["pass_level"]);
}

Ref<GVGConstModel> GetConstModel() { return state.constModel; }

// Does nothing before InitModel has loaded the constants. The times are written to a copy that
// then takes the place of the old record, so whoever still holds the earlier one keeps the earlier
// times and must call GetConstModel again.
void SetSeason(const Json& json) {
  if (!json || !state.constModel) return;
  auto rules = makeRef<GVGConstModel>(*state.constModel);
  // The present value serves as the default for each time: a reply with only end_at moves the end
  // and leaves the other two.
  rules->start_at = json["start_at"].asLong(rules->start_at);
  rules->end_at = json["end_at"].asLong(rules->end_at);
  rules->view_end_at = json["view_end_at"].asLong(rules->view_end_at);
  state.constModel = rules;
}

Ref<GVGFloorModel> GetFloorModel(int floor) { return state.floorModels.find(floor); }

RefList<GVGFloorModel> GetFloorModelList() { return state.floorModels.list(); }

// Reads the last row of the list, and gives 0 for an empty table, where there is no last row to
// read.
int MaxFloor() { return state.floorModels.empty() ? 0 : GetFloorModelList().back()->floor; }

Ref<GVGShopModel> GetShopModel(int shopId) { return state.shopModels.find(shopId); }

RefList<GVGShopModel> GetShopModelList() { return state.shopModels.list(); }

Ref<PassGVGModel> GetPassGVGModel() { return state.passModels.find(PassId); }

Ref<PassGVGLevelModel> GetPassGVGLevelModel(int level) { return state.passLevels.find(level); }

RefList<PassGVGLevelModel> GetPassGVGLevelModelList() { return state.passLevels.list(); }

Ref<PlayerGVG> playerGVG() { return state.player; }

Ref<PlayerGVGPass> playerGVGPass() { return state.pass; }

void SetPlayerGVG(const Json& json) { replaceAndAnnounce(state.player, json); }

void SetPlayerGVGPass(const Json& json) { replaceAndAnnounce(state.pass, json); }

Ref<PlayerGVGFloor> GetPlayerFloor(int floor) { return state.floors.find(floor); }

Ref<PlayerGVGShop> GetPlayerShop(int shopId) { return state.purchases.find(shopId); }

void SetPlayerFloor(const Json& json) { state.floors.merge(json); }

void SetPlayerShop(const Json& json) { state.purchases.merge(json); }

RefList<ResultItem> BattleRewardList() { return state.battleRewards; }

void SetBattleRewardList(RefList<ResultItem> items) { state.battleRewards = std::move(items); }

}  // namespace GVGDataSet
