/*
 * Reads the token shop, the skin shop and the mileage roulette, and answers what a skin offer
 * contains and whether it can be bought. A skin offer's contents are separate rows that
 * ShopDataSet finds by the offer's id, and the reward list and the skin lookup both go through
 * itemModelList.
 */
#include "game/data/shop/ShopModel.h"

#include "base/Containers.h"
#include "game/data/event/BannerName.h"
#include "game/data_set/ShopDataSet.h"
#include "util/Locale.h"

void ShopTokenModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, id, cost, buy_count, group_id);
  read(json, "shop_type", shopType);
  read(json, "cost_type", costType);
  read(json, "refresh_type", refreshType);
}

void PlayerShopToken::setdata(const Json& json) {
  BEAN_FILL(json, id, remain_count, refresh_at);
  read(json, "shop_type", shopType);
  // Needs shopType and id to be read first, and the token tables to be loaded before the player's
  // rows; otherwise Model stays empty.
  Model = ShopDataSet::GetTokenModel(shopType, id);
}

void ShopSkinItemModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, shop_id);
}

void ShopSkinModel::setdata(const Json& json) {
  SaleWindow::setdata(json);
  BEAN_FILL(json, id, cost, buy_count, group_id, banner_key, hero_id, view_objective, view_objective_value,
            view_skin_id, is_active);
  read(json, "tab_type", tabType);
  read(json, "cost_type", costType);
  read(json, "refresh_type", refreshType);
}

RefList<ShopSkinItemModel> ShopSkinModel::itemModelList() const { return ShopDataSet::GetShopSkinItemModelList(id); }

// A missing window means no time limit here, so an active offer without one is available.
bool ShopSkinModel::isAvailable() const { return is_active && (!hasWindow() || isWindowOpen()); }

RefList<ResultItem> ShopSkinModel::getRewardItemList() const {
  return mapped(itemModelList(), [](const auto& item) { return item->toResultItem(); });
}

Ref<ShopSkinItemModel> ShopSkinModel::getSkinItemModel() const {
  // Rows are tried in list order, so with several skins in one offer the first one stands for it.
  return firstWhere(itemModelList(), [](const auto& item) {
    return item->rewardType == ResultItem::Target::CaptainSkin || item->rewardType == ResultItem::Target::HeroSkin;
  });
}

std::string ShopSkinModel::banner_link_global() const {
  const auto language = Locale::getCurLocaleLang();
  // The stored key is itself the Korean file; other languages get an ending with the language's
  // name, and Dutch shares the English file.
  if (language == SystemLanguage::Korean) return banner_key;
  const auto named = language == SystemLanguage::Dutch ? SystemLanguage::English : language;
  return BannerName::withEnding(banner_key, fmt::format("_{}.jpg", named));
}

void PlayerShopSkin::setdata(const Json& json) { BEAN_FILL(json, shop_id, remain_count, refresh_at, is_view); }

void ShopConstModel::setdata(const Json& json) {
  BEAN_FILL(json, mileage_roulette_id, mileage_roulette_cost, mileage_roulette_limit);
}

void MileageRouletteModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, id, idx, weight);
}

void PlayerShopMileageRoulette::setdata(const Json& json) { BEAN_FILL(json, count, refresh_at); }
