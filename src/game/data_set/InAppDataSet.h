#pragma once

#include <string>

#include "game/data/shop/ShopInAppModel.h"

struct PlayerShopFirstPurchase;
struct PlayerShopRepeatPurchase;
struct PlayerShopRepeatPurchaseMission;
struct ShopFirstPurchaseModel;
struct ShopRepeatPurchaseModel;

/// The in-app catalogue and what the player has bought from it. Lists of entries are sorted by `order`.
namespace InAppDataSet {

/// Forgets the catalogue and the player's purchases.
void reset();
/// Takes a whole reply, and replaces the catalogue when that carries one. The player's purchases stay.
void InitModel(const Json& json);

/// The store of this build, whose rows the next three look at.
InAppProviderModel::Provider GetProvider();
RefList<InAppProviderModel> GetInAppProviderModelList();
Ref<InAppProviderModel> GetInAppProviderModel(const std::string& key);
Ref<InAppProviderModel> GetInAppProviderModelByCode(const std::string& code);

Ref<ShopInAppModel> GetInAppModel(int id);
/// The first in the table; entries may share a store key.
Ref<ShopInAppModel> GetInAppModelByKey(const std::string& key);
RefList<ShopInAppModel> GetAllInAppModelList();
RefList<ShopInAppModel> GetInAppModelList(ShopInAppModel::ShopInAppType shopType);
RefList<ShopInAppModel> GetInAppModelChainList(int chainId);
/// The chain's first step.
Ref<ShopInAppModel> GetInappModelChain(int chainId);
Ref<ShopInAppModel> GetPassInAppModel(int passId, bool isSeason);
Ref<ShopInAppModel> GetGVGPassInAppModel();
std::string GetShopInAppModelTitle(int id);
/// Nothing in the game calls it.
std::string GetShopInAppModelDesc(int id);

Ref<ShopInAppProductModel> GetInAppProductModel(int productId);
RefList<ShopInAppProductItemModel> GetInAppProductItemModelList(int productId);
RefList<ShopInAppProductItemModel> GetInAppPremiumItemModelList(int productId);
Ref<ShopInAppChainModel> GetChainModel(int chainId);
RefList<ShopInAppChainModel> GetChainModelList();
RefList<ShopFirstPurchaseModel> GetFirstPurchaseModelList(int day);
/// Never falls when the catalogue is replaced.
int FirstPurchaseMaxDay();
/// One reward step. Nothing in the game calls it.
Ref<ShopRepeatPurchaseModel> GetShopRepeatPurchaseModel(int id, int idx);
RefList<ShopRepeatPurchaseModel> GetShopRepeatPurchaseModelList(int id);

/// Takes a whole reply; its counters, when it has any, replace all the others.
void setInappUserList(const Json& json);
/// Merges one counter or an array of them.
void updateInappUserList(const Json& counters);
/// The same for those of a whole reply.
void updateInappUser(const Json& json);
/// Every counter. Nothing in the game calls it.
RefList<InappUser> GetInappUserList();
Ref<InappUser> GetInappUser(int id);
int GetBuyCount(int id);

/// The row of the store purchase that was started last.
Ref<InAppProviderModel> BuyInAppProviderModel();
void SetBuyInAppProviderModel(Ref<InAppProviderModel> row);
Ref<PlayerShopFirstPurchase> playerShopFirstPurchase();
void SetPlayerShopFirstPurchase(const Json& json);
Ref<PlayerShopRepeatPurchase> playerShopRepeatPurchase();
void SetPlayerShopRepeatPurchase(const Json& json);
/// Replaces all the steps, with none when the array is absent.
void SetPlayerShopRepeatPurchaseMission(const Json& array);
void UpdatePlayerShopRepeatPurchaseMission(const Json& step);
/// Nothing in the game calls it.
RefList<PlayerShopRepeatPurchaseMission> GetPlayerShopRepeatPurchaseMission(int id);
Ref<PlayerShopRepeatPurchaseMission> GetPlayerShopRepeatPurchaseMission(int id, int idx);
bool CanGetRepeatPurchaseReward();

/// A chain can be bought while any of its steps can, and there a limit of 0 means sold out. A pass can until it is
/// gold.
bool IsRemainBuyCount(const ShopInAppModel& entry);
/// Whether buying the entry now pays its diamonds twice: a pack of them that the player has never bought.
bool IsFirstPurchaseDouble(const ShopInAppModel& entry);
bool IsObjectiveConditionCheck(int id);
// Whether a gift waits in that shop.
bool isSpecialFreeAvailable();
bool isPackageFreeAvailable();
/// The limited offer on sale that ends soonest, for a count-down. Nothing in the game calls it.
Ref<ShopInAppModel> getShowIconInappModel();

}  // namespace InAppDataSet
