/*
 * Decides which catalogue entries the shop lists, which may pop up, when they end and what they
 * pay. An entry finds its product and store row through InAppDataSet on first use and keeps them.
 * Limited entries follow one of two windows: their own, or, with a positive limit_time, the one in
 * the player's InappUser record. Purchase counts and windows are read anew on each call, so the
 * answers follow the player's state.
 */
#include "game/data/shop/ShopInAppModel.h"

#include <algorithm>

#include "base/Containers.h"
#include "game/data/adv/AdvContentsModel.h"
#include "game/data/event/BannerName.h"
#include "game/data/pass/PassModel.h"
#include "game/data_set/AdvContentsDataSet.h"
#include "game/data_set/EventDataSet.h"
#include "game/data_set/InAppDataSet.h"
#include "game/data_set/MissionDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Setting.h"

namespace {

/// Passes wait for a server switch, and an ad-free period is worth nothing once ads are gone for good.
bool isWithdrawn(const ShopInAppProductModel& product) {
  if (product.productType == InAppProductType::Pass) return Setting::GetInteger("is_inapp_new") <= 0;
  // Without an ad record nothing counts as removed, and the package stays.
  const auto adv = AdvContentsDataSet::playerAdv();
  if (product.productType != InAppProductType::Package || !adv || adv->adv_removed != 1) return false;
  return std::ranges::any_of(product.itemModelList(),
                             [](const auto& item) { return item->rewardType == ResultItem::Target::AdvRemovePeriod; });
}

bool isPersonalWindowOpen(int entryId) {
  // A player without a record for the entry has no personal window, so it counts as closed.
  const auto user = InAppDataSet::GetInappUser(entryId);
  return user && user->isWindowOpen();
}

RefList<ShopInAppModel> groupOf(const ShopInAppModel& entry) {
  // Without this test all ungrouped entries of a shop would form one group under 0.
  if (entry.group_id < 1) return {};
  return filtered(InAppDataSet::GetInAppModelList(entry.shopType),
                  [&](const auto& other) { return other->group_id == entry.group_id; });
}

Ref<ShopInAppModel> groupMember(const ShopInAppModel& entry, int place) {
  const auto group = groupOf(entry);
  // Places count from 1. Place 0, before the first, and one past the last both give null, which is
  // how a group's ends have no neighbour.
  return place >= 1 && place <= countOf(group) ? group[place - 1] : nullptr;
}

}  // namespace

void InAppProviderModel::setdata(const Json& json) {
  BEAN_FILL(json, provider, key, code, available, type, price, price2, is_init);
}

void InappUser::setdata(const Json& json) {
  SaleWindow::setdata(json);
  BEAN_FILL(json, player_id, shop_inapp_id, buy_count, acc_count, daily_count, refresh_at, buy_at, daily_at, is_view);
}

void ShopInAppChainModel::setdata(const Json& json) { BEAN_FILL(json, id, title_locale_key, banner_key, is_main_load); }

std::string ShopInAppChainModel::GetBannerKey() const { return BannerName::localized(banner_key, ".jpg"); }

void ShopInAppProductItemModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, product_id);
}

Ref<ShopInAppProductItemModel> ShopInAppProductItemModel::makePassModel(int productId, ResultItem::Target rewardType,
                                                                        int rewardId, int64_t rewardValue) {
  auto item = makeRef<ShopInAppProductItemModel>();
  item->product_id = productId;
  item->rewardType = rewardType;
  item->reward_id = rewardId;
  item->reward_value = rewardValue;
  return item;
}

void ShopInAppProductModel::setdata(const Json& json) {
  RewardRow::setdata(json);
  BEAN_FILL(json, id, name, banner_key, banner_locale_key, new_banner_key, period, terms_type, induce_type);
  read(json, "product_type", productType);
}

RefList<ShopInAppProductItemModel> ShopInAppProductModel::itemModelList() const {
  // The optional tells a list not yet fetched from an empty one, so a product without items is
  // looked up only once.
  if (!_itemModelList) _itemModelList = InAppDataSet::GetInAppProductItemModelList(id);
  return *_itemModelList;
}

RefList<ResultItem> ShopInAppProductModel::getRewardItemList(int shopInappId) const {
  if (productType == InAppProductType::NONE) return {};
  // What a purchase pays: the product's own reward, if it has one, and then its items. A daily gift of diamonds is
  // only its own reward, and a first purchase of diamonds pays that twice, in one amount.
  RefList<ResultItem> rewards;
  if (rewardType != ResultItem::Target::None) {
    // The count must already include this purchase, and it belongs to the catalogue entry, not the
    // product. A reward of 500 shows as 1000 at count 1 and as 500 at count 2.
    const bool isFirstCash = productType == InAppProductType::Cash && InAppDataSet::GetBuyCount(shopInappId) == 1;
    rewards.push_back(ResultItemUtil::MakeResultItem(rewardType, reward_id, reward_value * (isFirstCash ? 2 : 1)));
  }
  if (productType != InAppProductType::Cash) {
    append(rewards, mapped(itemModelList(), [](const auto& item) { return item->toResultItem(); }));
  }
  return rewards;
}

std::string ShopInAppProductModel::banner_link_global() const { return banner_key; }

std::string ShopInAppProductModel::banner_locale_link_global() const {
  return BannerName::localized(banner_locale_key, ".png");
}

std::string ShopInAppProductModel::new_banner_link_global() const {
  return BannerName::localized(new_banner_key, ".jpg");
}

void ShopInAppModel::setdata(const Json& json) {
  // Loads the entry's own start and end; the player's personal window is loaded by InappUser.
  SaleWindow::setdata(json);
  BEAN_FILL(json, id, product_id, key, price, mileage, buy_count, limit_time, step_up_id, group_id, objective,
            objective_value, view_objective, view_objective_value, is_banner, banner_type, is_sale, label, order,
            buy_type);
  read(json, "shop_type", shopType);
  read(json, "tab_type", tabType);
  read(json, "refresh_type", refreshType);
}

Ref<InAppProviderModel> ShopInAppModel::inappProviderModel() const {
  // A null result is not remembered as such, so a missing row is looked up again on the next call.
  if (!_inappProviderModel) _inappProviderModel = InAppDataSet::GetInAppProviderModel(key);
  return _inappProviderModel;
}

Ref<ShopInAppProductModel> ShopInAppModel::shopInAppProductModel() const {
  if (!_shopInAppProductModel) _shopInAppProductModel = InAppDataSet::GetInAppProductModel(product_id);
  return _shopInAppProductModel;
}

InAppProductType ShopInAppModel::productType() const {
  const auto product = shopInAppProductModel();
  return product ? product->productType : InAppProductType::NONE;
}

bool ShopInAppModel::isLimited() const {
  // Relies on the enum's order: the four limited kinds stand together at its end, from Limited to
  // LimitedMonthly. A new kind placed between them would count as limited too.
  return refreshType >= InappRefreshType::Limited && refreshType <= InappRefreshType::LimitedMonthly;
}

bool ShopInAppModel::isAvailable() const {
  const auto product = shopInAppProductModel();
  if (!product) return false;
  // Free and ad products are not bought through a store, so they need no store row; the rest need
  // one that is marked available.
  if (product->productType == InAppProductType::Free || product->productType == InAppProductType::Ad) return true;
  const auto storeRow = inappProviderModel();
  return storeRow && storeRow->available;
}

// The member buy_count is the limit, and GetBuyCount gives the purchases made. With a limit of 3,
// the third purchase sells it out; with 0 it never does.
bool ShopInAppModel::isSoldOut() const { return buy_count > 0 && InAppDataSet::GetBuyCount(id) >= buy_count; }

bool ShopInAppModel::isView() const {
  const auto product = shopInAppProductModel();
  if (!product || isWithdrawn(*product)) return false;
  // Must stay above the objective test: an unlimited entry in a group is listed even before its
  // objective is met.
  if (!isLimited() && group_id > 0) return true;
  if (MissionDataSet::getMissionTotalCount(objective) < objective_value) return false;
  // With limit_time 0 the entry's own window decides alone, so it stays listed when sold out. With
  // a positive limit_time the personal window must be open and purchases must be left.
  if (isLimited()) return limit_time < 1 ? isWindowOpen() : isPersonalWindowOpen(id) && !isSoldOut();
  // A season pass is listed only while its season runs; its reward_id holds the season pass type.
  return product->rewardType != ResultItem::Target::PassSeason ||
         EventDataSet::IsSeasonPassActive(static_cast<PlayerPassSeason::SeasonPassType>(product->reward_id));
}

bool ShopInAppModel::isInducePopup() const {
  // An entry without a view objective or a target value never pops up, however the shop lists it.
  if (is_banner < 1 || view_objective == MissionModel::Objective::NONE || view_objective_value == 0) return false;
  if (MissionDataSet::getMissionTotalCount(view_objective) < view_objective_value) return false;
  const auto user = InAppDataSet::GetInappUser(id);
  // Having been seen or bought once ends the pop-ups, even if the window is still open.
  if (user && (user->is_view > 0 || user->buy_count > 0)) return false;
  if (!isLimited()) return true;
  // Unlike in isView, an entry without any window of its own may still pop up.
  return limit_time < 1 ? !hasWindow() || isWindowOpen() : isPersonalWindowOpen(id);
}

int64_t ShopInAppModel::getEndTime() const {
  if (!isLimited()) return 0;
  const auto user = InAppDataSet::GetInappUser(id);
  // The personal window wins over the entry's own end time.
  if (user && user->hasWindow()) return user->end_at;
  // A personal offer whose window has not been set has no end yet, so the entry's end_at must not
  // be shown for it. With limit_time 0 and end_at 5000, a player without a window gets 5000; with
  // limit_time 60 they get 0.
  const bool awaitsPersonalWindow = limit_time > 0 && (!user || user->start_at == 0 || user->end_at == 0);
  return awaitsPersonalWindow ? 0 : end_at;
}

Ref<ShopInAppModel> ShopInAppModel::getGroupPrevShopModel() const {
  // The first entry asks for place 0 and gets null. As null is not kept, the search runs again on
  // each call there.
  if (!_prevShopModel && group_id >= 1) _prevShopModel = groupMember(*this, getGroupIdx() - 1);
  return _prevShopModel;
}

Ref<ShopInAppModel> ShopInAppModel::getGroupNextModel() const {
  if (!_nextModel && group_id >= 1) _nextModel = groupMember(*this, getGroupIdx() + 1);
  return _nextModel;
}

Ref<ShopInAppModel> ShopInAppModel::getGroupFirstShopModel() const {
  const auto group = groupOf(*this);
  // An ungrouped entry has an empty group, so it is fetched by its own id instead.
  return group.empty() ? InAppDataSet::GetInAppModel(id) : group.front();
}

Ref<ShopInAppModel> ShopInAppModel::getGroupLastShopModel() const {
  const auto group = groupOf(*this);
  return group.empty() ? InAppDataSet::GetInAppModel(id) : group.back();
}

int ShopInAppModel::getGroupIdx() const {
  if (group_id < 1) return 0;
  // Any value below 1 means not worked out yet. In a group with ids 40, 41 and 42, entry 41 has
  // index 1 and so place 2; its neighbours are places 1 and 3.
  if (groupIdx < 1) groupIdx = indexOf(mapped(groupOf(*this), [](const auto& entry) { return entry->id; }), id) + 1;
  return groupIdx;
}
