/*
 * Keeps the shop catalogue and the player's purchases in two separate states and answers what can
 * still be bought. InitModel swaps the catalogue and leaves the purchases alone, while reset drops
 * both. The questions near the end join the two sides: limits come from the catalogue, counts from
 * the counters, gold passes from PassDataSet and objective totals from MissionDataSet. Store rows
 * are looked up through GetProvider, so those of the other store are not found.
 */
#include "game/data_set/InAppDataSet.h"

#include <algorithm>

#include "base/Containers.h"
#include "control/ui/UIMeta.h"
#include "game/data/Table.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/pass/PassModel.h"
#include "game/data/shop/PurchaseBonus.h"
#include "game/data_set/Display.h"
#include "game/data_set/MissionDataSet.h"
#include "game/data_set/PassDataSet.h"
#include "game/reward/ResultItem.h"
#include "util/Setting.h"
#include "util/TimeControl.h"

namespace InAppDataSet {
namespace {

struct Catalogue {
  Table<InAppProviderModel, &InAppProviderModel::provider, &InAppProviderModel::key> storeRows;
  Table<ShopInAppModel, &ShopInAppModel::id> entries;
  Table<ShopInAppProductModel, &ShopInAppProductModel::id> products;
  Groups<ShopInAppProductItemModel, &ShopInAppProductItemModel::product_id> items, premiumItems;
  Table<ShopInAppChainModel, &ShopInAppChainModel::id> chains;
  Groups<ShopFirstPurchaseModel, &ShopFirstPurchaseModel::day> firstPurchase;
  // The highest day in the first purchase tables loaded since the last reset, not just in the
  // current one.
  int firstPurchaseMaxDay = 0;
  Table<ShopRepeatPurchaseModel, &ShopRepeatPurchaseModel::id, &ShopRepeatPurchaseModel::idx> repeatPurchase;
} catalogue;

// The player's side, which no catalogue load touches. `started` holds its own reference, so after
// InitModel it still points to the row of the older catalogue.
struct Purchases {
  Table<InappUser, &InappUser::shop_inapp_id> counters;
  Ref<InAppProviderModel> started;
  Ref<PlayerShopFirstPurchase> first;
  Ref<PlayerShopRepeatPurchase> repeat;
  Table<PlayerShopRepeatPurchaseMission, &PlayerShopRepeatPurchaseMission::id, &PlayerShopRepeatPurchaseMission::idx>
      repeatSteps;
} purchases;

// Takes the list by value, so the caller's list keeps its order.
template <class Row>
RefList<Row> byIdx(RefList<Row> rows) {
  sortBy(rows, [](const auto& row) { return row->idx; });
  return rows;
}

// Searches in table order, not by `order`. The product type is tested first, so `matches` sees
// only the products of passes.
Ref<ShopInAppModel> firstPass(auto matches) {
  return firstWhere(catalogue.entries.list(), [&](const auto& entry) {
    return entry->productType() == InAppProductType::Pass && matches(*entry->shopInAppProductModel());
  });
}

// A player without a pass record counts as not gold.
bool isGold(const Ref<PlayerPass>& pass) { return pass && pass->is_gold; }

// An entry without a counter has a buy count of 0, so a gift the player has never touched counts
// as waiting.
bool hasUnclaimed(ShopInAppModel::ShopInAppType shop, InAppProductType kind) {
  return std::ranges::any_of(GetInAppModelList(shop), [&](const auto& entry) {
    return entry->productType() == kind && GetBuyCount(entry->id) == 0;
  });
}

}  // namespace

void reset() {
  catalogue = {};
  purchases = {};
}

void InitModel(const Json& json) {
  const Json set = json["in_app_data_set"];
  // A reply without the set keeps the current catalogue.
  if (!set) return;
  // Filled aside and moved in at the end, so the old catalogue can still be read for its highest
  // day.
  Catalogue fresh;
  fresh.storeRows.load(set["in_app_provider_model"]);
  // The rows are still loaded and can be found in this build, but each is marked as unavailable.
  if (Setting::buildType == SettingInfo::BuildType::china) {
    for (const auto& row : fresh.storeRows.list()) row->available = false;
  }
  fresh.entries.load(set["shop_in_app_model"]);
  fresh.products.load(set["shop_in_app_product_model"]);
  fresh.items.load(set["shop_in_app_product_item_model"]);
  fresh.premiumItems.load(set["shop_in_app_premium_item_model"]);
  fresh.chains.load(set["shop_in_app_chain_model"]);
  fresh.repeatPurchase.load(set["shop_repeat_purchase"]);
  const auto firstPurchase = rowsOf<ShopFirstPurchaseModel>(set["shop_first_purchase_model"]);
  fresh.firstPurchase.load(byIdx(firstPurchase));
  // Starts from the old value: with 7 before and new rows up to day 5 it stays 7.
  fresh.firstPurchaseMaxDay = catalogue.firstPurchaseMaxDay;
  for (const auto& row : firstPurchase) fresh.firstPurchaseMaxDay = std::max(fresh.firstPurchaseMaxDay, row->day);
  catalogue = std::move(fresh);
}

InAppProviderModel::Provider GetProvider() {
  return Setting::IsOnestore() ? InAppProviderModel::Provider::onestore : InAppProviderModel::Provider::googleplay;
}

RefList<InAppProviderModel> GetInAppProviderModelList() { return catalogue.storeRows.list(GetProvider()); }

Ref<InAppProviderModel> GetInAppProviderModel(const std::string& key) {
  return catalogue.storeRows.find(GetProvider(), key);
}

Ref<InAppProviderModel> GetInAppProviderModelByCode(const std::string& code) {
  return firstWhere(GetInAppProviderModelList(), [&](const auto& row) { return row->code == code; });
}

Ref<ShopInAppModel> GetInAppModel(int id) { return catalogue.entries.find(id); }

Ref<ShopInAppModel> GetInAppModelByKey(const std::string& key) {
  return firstWhere(catalogue.entries.list(), [&](const auto& entry) { return entry->key == key; });
}

// Sorts a copy. The table keeps its own order, which GetInAppModelByKey depends on.
RefList<ShopInAppModel> GetAllInAppModelList() {
  auto entries = catalogue.entries.list();
  sortBy(entries, [](const auto& entry) { return entry->order; });
  return entries;
}

RefList<ShopInAppModel> GetInAppModelList(ShopInAppModel::ShopInAppType shopType) {
  return filtered(GetAllInAppModelList(), [&](const auto& entry) { return entry->shopType == shopType; });
}

// The tab is tested as well, so an entry elsewhere with an equal group_id does not join the chain.
RefList<ShopInAppModel> GetInAppModelChainList(int chainId) {
  return filtered(GetAllInAppModelList(), [&](const auto& entry) {
    return entry->tabType == ShopInAppModel::ShopInAppTabType::Chain && entry->group_id == chainId;
  });
}

// The steps come sorted, so the front has the lowest `order`; a chain without steps gives null.
Ref<ShopInAppModel> GetInappModelChain(int chainId) {
  const auto steps = GetInAppModelChainList(chainId);
  return steps.empty() ? nullptr : steps.front();
}

// Season and contents passes are told apart by reward type, so an id used in both kinds still
// finds the right entry.
Ref<ShopInAppModel> GetPassInAppModel(int passId, bool isSeason) {
  const auto kind = isSeason ? ResultItem::Target::PassSeason : ResultItem::Target::PassContents;
  return firstPass([&](const auto& product) { return product.rewardType == kind && product.reward_id == passId; });
}

Ref<ShopInAppModel> GetGVGPassInAppModel() {
  return firstPass([](const auto& product) { return product.rewardType == ResultItem::Target::PassGVG; });
}

std::string GetShopInAppModelTitle(int id) { return textFor("INAPP.PACKAGE_TITLE_{}", id); }

std::string GetShopInAppModelDesc(int id) { return textFor("INAPP.PACKAGE_DESC_{}", id); }

Ref<ShopInAppProductModel> GetInAppProductModel(int productId) { return catalogue.products.find(productId); }

RefList<ShopInAppProductItemModel> GetInAppProductItemModelList(int productId) {
  return catalogue.items.list(productId);
}

RefList<ShopInAppProductItemModel> GetInAppPremiumItemModelList(int productId) {
  return catalogue.premiumItems.list(productId);
}

Ref<ShopInAppChainModel> GetChainModel(int chainId) { return catalogue.chains.find(chainId); }

RefList<ShopInAppChainModel> GetChainModelList() { return catalogue.chains.list(); }

RefList<ShopFirstPurchaseModel> GetFirstPurchaseModelList(int day) { return catalogue.firstPurchase.list(day); }

int FirstPurchaseMaxDay() { return catalogue.firstPurchaseMaxDay; }

Ref<ShopRepeatPurchaseModel> GetShopRepeatPurchaseModel(int id, int idx) {
  return catalogue.repeatPurchase.find(id, idx);
}

RefList<ShopRepeatPurchaseModel> GetShopRepeatPurchaseModelList(int id) {
  return byIdx(catalogue.repeatPurchase.list(id));
}

void setInappUserList(const Json& json) {
  if (json["inapp_user"]) purchases.counters.load(json["inapp_user"]);
}

void updateInappUserList(const Json& counters) { purchases.counters.merge(counters); }

void updateInappUser(const Json& json) { updateInappUserList(json["inapp_user"]); }

RefList<InappUser> GetInappUserList() { return purchases.counters.list(); }

Ref<InappUser> GetInappUser(int id) { return purchases.counters.find(id); }

// An entry without a counter counts as bought 0 times.
int GetBuyCount(int id) {
  const auto counter = GetInappUser(id);
  return counter ? counter->buy_count : 0;
}

Ref<InAppProviderModel> BuyInAppProviderModel() { return purchases.started; }

void SetBuyInAppProviderModel(Ref<InAppProviderModel> row) { purchases.started = std::move(row); }

Ref<PlayerShopFirstPurchase> playerShopFirstPurchase() { return purchases.first; }

void SetPlayerShopFirstPurchase(const Json& json) { replaceFrom(purchases.first, json); }

Ref<PlayerShopRepeatPurchase> playerShopRepeatPurchase() { return purchases.repeat; }

void SetPlayerShopRepeatPurchase(const Json& json) { replaceFrom(purchases.repeat, json); }

void SetPlayerShopRepeatPurchaseMission(const Json& array) { purchases.repeatSteps.load(array); }

void UpdatePlayerShopRepeatPurchaseMission(const Json& step) { purchases.repeatSteps.merge(step); }

RefList<PlayerShopRepeatPurchaseMission> GetPlayerShopRepeatPurchaseMission(int id) {
  return purchases.repeatSteps.list(id);
}

Ref<PlayerShopRepeatPurchaseMission> GetPlayerShopRepeatPurchaseMission(int id, int idx) {
  return purchases.repeatSteps.find(id, idx);
}

// Looks through the stored steps of every id.
bool CanGetRepeatPurchaseReward() {
  return std::ranges::any_of(purchases.repeatSteps.list(),
                             [](const auto& step) { return step->state == MissionModel::MissionState::CanClear; });
}

// Goes by acc_count, not by buy_count: a pack with buy_count 0 but acc_count 3 no longer doubles.
bool IsFirstPurchaseDouble(const ShopInAppModel& entry) {
  const auto bought = GetInappUser(entry.id);
  return entry.productType() == InAppProductType::Cash && (!bought || bought->acc_count < 1);
}

bool IsRemainBuyCount(const ShopInAppModel& entry) {
  // Tested before the product type, so a pass sold as a chain step follows the chain's rule. With
  // limits 1, 1, 1 and counts 1, 1, 0 the last step still has 0 < 1, so every entry of that chain
  // answers true.
  if (entry.tabType == ShopInAppModel::ShopInAppTabType::Chain) {
    return std::ranges::any_of(GetInAppModelChainList(entry.group_id),
                               [](const auto& step) { return GetBuyCount(step->id) < step->buy_count; });
  }
  // Passes of other reward types, such as PassGVG, fall through to isSoldOut.
  if (entry.productType() == InAppProductType::Pass) {
    const auto product = entry.shopInAppProductModel();
    if (product->rewardType == ResultItem::Target::PassContents)
      return !isGold(PassDataSet::GetPlayerPassContents(product->reward_id));
    if (product->rewardType == ResultItem::Target::PassSeason)
      return !isGold(PassDataSet::GetPlayerPassSeason(product->reward_id));
  }
  return !entry.isSoldOut();
}

// False for an unknown id. An entry without an objective passes at once; one that asks for 10
// fails at a total of 9 and passes at 10.
bool IsObjectiveConditionCheck(int id) {
  const auto entry = GetInAppModel(id);
  return entry && (entry->objective == MissionModel::Objective::NONE ||
                   MissionDataSet::getMissionTotalCount(entry->objective) >= entry->objective_value);
}

bool isSpecialFreeAvailable() { return hasUnclaimed(ShopInAppModel::ShopInAppType::Special, InAppProductType::Free); }

// In this shop entries of the Ad kind count as well as the free ones.
bool isPackageFreeAvailable() {
  constexpr auto Shop = ShopInAppModel::ShopInAppType::Package;
  return hasUnclaimed(Shop, InAppProductType::Free) || hasUnclaimed(Shop, InAppProductType::Ad);
}

Ref<ShopInAppModel> getShowIconInappModel() {
  const auto offers = filtered(catalogue.entries.list(), [](const auto& entry) {
    return entry->isLimited() && entry->isAvailable() && entry->isView() && !entry->isSoldOut() &&
           TimeControl::nowIsBefore(entry->getEndTime());
  });
  // std::ranges::min needs at least one element, so an empty list is answered first. Of two offers
  // with the same end time the earlier in the list is taken.
  return offers.empty() ? nullptr : std::ranges::min(offers, {}, [](const auto& entry) { return entry->getEndTime(); });
}

}  // namespace InAppDataSet
