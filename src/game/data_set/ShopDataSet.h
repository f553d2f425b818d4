#pragma once

#include "game/data/shop/ShopModel.h"

/// The shops that sell for the game's own currencies: tokens, skins and the mileage roulette.
namespace ShopDataSet {

void InitModel(const Json& json);
Ref<ShopConstModel> GetConst();
RefList<ShopTokenModel> GetTokenModelList(ShopTokenModel::ShopTokenType shopType);
Ref<ShopTokenModel> GetTokenModel(ShopTokenModel::ShopTokenType shopType, int id);
RefList<ShopSkinModel> GetSkinModelList();
RefList<ShopSkinModel> GetShopSkinModelListByTab(ShopSkinModel::ShopSkinTabType tab);
Ref<ShopSkinModel> GetSkinModel(int id);
RefList<ShopSkinItemModel> GetShopSkinItemModelList(int shopId);
RefList<MileageRouletteModel> GetMileageRouletteModelList(int id);
int GetMileageRouletteTotalWeight(int id);

RefList<PlayerShopToken> GetPlayerShopTokenList();
Ref<PlayerShopToken> GetPlayerShopToken(ShopTokenModel::ShopTokenType shopType, int shopId);
/// Nothing in the game calls it.
RefList<PlayerShopSkin> GetPlayerShopSkinList();
Ref<PlayerShopSkin> GetPlayerShopSkin(int shopId);
Ref<PlayerShopMileageRoulette> GetPlayerShopMileageRoulette();
void SetPlayerShopMileageRoulette(const Json& json);
// Each merges one row or an array of them.
void SetPlayerShopToken(const Json& json);
void SetPlayerShopSkin(const Json& json);

}  // namespace ShopDataSet
