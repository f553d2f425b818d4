/*
 * Holds the shop tables and the player's shop records in one file-wide state and answers lookups
 * from it. InitModel fills the tables and empties the player's side, so the SetPlayer functions
 * have to run after it. The getters only read that state, so what they return follows the latest
 * load and the latest merge.
 */
#include "game/data_set/ShopDataSet.h"

#include "base/Containers.h"
#include "base/Saturated.h"
#include "game/data/Table.h"

namespace ShopDataSet {
namespace {

struct State {
  Ref<ShopConstModel> constants;
  Table<ShopTokenModel, &ShopTokenModel::shopType, &ShopTokenModel::id> tokens;
  Table<ShopSkinModel, &ShopSkinModel::id> skins;
  Groups<ShopSkinItemModel, &ShopSkinItemModel::shop_id> skinItems;
  // Keyed by roulette id and then by slot, so that listing one id gives all the slots of that
  // roulette.
  Table<MileageRouletteModel, &MileageRouletteModel::id, &MileageRouletteModel::idx> roulette;
  /// Summed wide, so that no table can overflow them.
  OrderedMap<int, int64_t> rouletteWeights;
  // Uses the same pair of keys as the token table, so one shop type and id find both the model and
  // the player's record.
  Table<PlayerShopToken, &PlayerShopToken::shopType, &PlayerShopToken::id> tokenStock;
  Table<PlayerShopSkin, &PlayerShopSkin::shop_id> skinStock;
  Ref<PlayerShopMileageRoulette> spins;
} state;

}  // namespace

void InitModel(const Json& json) {
  const Json& set = json.at("shop_data_set");
  // Starts the weight sums from nothing. Without this, a second load would add its weights on top
  // of the first.
  state = {};
  replaceFrom(state.constants, set["shop_const_model"]);
  state.tokens.load(set["shop_token_model"]);
  state.skins.load(set["shop_skin_model"]);
  state.skinItems.load(set["shop_skin_item_model"]);
  // Each slot goes both into the table and into the sum of its roulette. Slots of 30 and 70 under
  // one id give a total of 100.
  for (const auto& slot : rowsOf<MileageRouletteModel>(set["mileage_roulette_model"])) {
    state.roulette.put(slot);
    state.rouletteWeights[slot->id] += slot->weight;
  }
}

Ref<ShopConstModel> GetConst() { return state.constants; }

RefList<ShopTokenModel> GetTokenModelList(ShopTokenModel::ShopTokenType shopType) {
  return state.tokens.list(shopType);
}

Ref<ShopTokenModel> GetTokenModel(ShopTokenModel::ShopTokenType shopType, int id) {
  return state.tokens.find(shopType, id);
}

RefList<ShopSkinModel> GetSkinModelList() { return state.skins.list(); }

RefList<ShopSkinModel> GetShopSkinModelListByTab(ShopSkinModel::ShopSkinTabType tab) {
  return filtered(state.skins.list(), [&](const auto& skin) { return skin->tabType == tab; });
}

Ref<ShopSkinModel> GetSkinModel(int id) { return state.skins.find(id); }

RefList<ShopSkinItemModel> GetShopSkinItemModelList(int shopId) { return state.skinItems.list(shopId); }

RefList<MileageRouletteModel> GetMileageRouletteModelList(int id) { return state.roulette.list(id); }

// The sum is narrowed to int only here, once all the adding is done.
int GetMileageRouletteTotalWeight(int id) { return saturated(valueOr(state.rouletteWeights, id)); }

RefList<PlayerShopToken> GetPlayerShopTokenList() { return state.tokenStock.list(); }

Ref<PlayerShopToken> GetPlayerShopToken(ShopTokenModel::ShopTokenType shopType, int shopId) {
  return state.tokenStock.find(shopType, shopId);
}

RefList<PlayerShopSkin> GetPlayerShopSkinList() { return state.skinStock.list(); }

Ref<PlayerShopSkin> GetPlayerShopSkin(int shopId) { return state.skinStock.find(shopId); }

Ref<PlayerShopMileageRoulette> GetPlayerShopMileageRoulette() { return state.spins; }

void SetPlayerShopMileageRoulette(const Json& json) { replaceFrom(state.spins, json); }

void SetPlayerShopToken(const Json& json) { state.tokenStock.merge(json); }

void SetPlayerShopSkin(const Json& json) { state.skinStock.merge(json); }

}  // namespace ShopDataSet
