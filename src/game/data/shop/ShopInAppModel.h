#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/Bean.h"
#include "game/data/RewardRow.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/shop/SaleWindow.h"
#include "game/reward/ResultItem.h"

NAMED_ENUM(InAppProductType, NONE, Cash, Package, RemoveAd, Premium, Pass, Free, Ad, Chain, Skin);

/// A product as a platform's store knows it.
struct InAppProviderModel : Bean {
  NAMED_MEMBER_ENUM(Provider, NONE, googleplay, appstore, dev, onestore, web, dapp, toss);

  Provider provider = Provider::NONE;
  std::string key;   // what catalogue entries name
  std::string code;  // what the store names
  bool available = false;
  std::string type;
  float price = 0;
  float price2 = 0;
  bool is_init = false;

  void setdata(const Json& json) override;
};

/// The player's purchases of one catalogue entry, and their personal sale window of it.
struct InappUser : SaleWindow {
  int player_id = 0;
  int shop_inapp_id = 0;
  int buy_count = 0;
  int acc_count = 0;
  int daily_count = 0;
  int64_t refresh_at = 0;
  int64_t buy_at = 0;
  int64_t daily_at = 0;
  int is_view = 0;

  void setdata(const Json& json) override;
};

struct ShopInAppChainModel : Bean {
  int id = 0;
  std::string title_locale_key;
  std::string banner_key;
  bool is_main_load = false;

  void setdata(const Json& json) override;
  std::string GetBannerKey() const;
};

struct ShopInAppProductItemModel : RewardRow {
  int product_id = 0;

  void setdata(const Json& json) override;
  /// Lets a purchase popup list a pass's rewards like the rows of a package.
  static Ref<ShopInAppProductItemModel> makePassModel(int productId, ResultItem::Target rewardType, int rewardId,
                                                      int64_t rewardValue);
};

/// What a catalogue entry delivers. Cash and passes are its own reward; everything else is in its item rows.
struct ShopInAppProductModel : RewardRow {
  int id = 0;
  InAppProductType productType = InAppProductType::NONE;
  std::string name;
  std::string banner_key;
  std::string banner_locale_key;
  std::string new_banner_key;
  int period = 0;
  int terms_type = 0;
  int induce_type = 0;

  void setdata(const Json& json) override;
  RefList<ShopInAppProductItemModel> itemModelList() const;
  /// What a purchase of the entry pays, to be shown once it has been counted: the first purchase of Cash pays double.
  RefList<ResultItem> getRewardItemList(int shopInappId) const;
  /// The banner as stored, in every language. Nothing in the game calls it.
  std::string banner_link_global() const;
  /// The banner in the player's language. Nothing in the game calls it.
  std::string banner_locale_link_global() const;
  std::string new_banner_link_global() const;

 private:
  // Filled on first use, and kept for the record's life: a new catalogue brings new records.
  mutable std::optional<RefList<ShopInAppProductItemModel>> _itemModelList;
};

/// An entry of the in-app catalogue.
struct ShopInAppModel : SaleWindow {
  NAMED_MEMBER_ENUM(ShopInAppType, NONE, Cash, Package, Special, Limit);
  NAMED_MEMBER_ENUM(ShopInAppTabType, NONE, Chain, Event);
  NAMED_MEMBER_ENUM(InappRefreshType, Always, Daily, Weekly, Monthly, Limited, LimitedDaily, LimitedWeekly,
                    LimitedMonthly);

  int id = 0;
  ShopInAppType shopType = ShopInAppType::NONE;
  ShopInAppTabType tabType = ShopInAppTabType::NONE;
  int product_id = 0;
  std::string key;
  int price = 0;  // in red diamonds
  int mileage = 0;
  int buy_count = 0;  // the limit; none below 1
  InappRefreshType refreshType = InappRefreshType::Always;
  int limit_time = 0;  // above 0: on sale in the player's personal window
  int step_up_id = 0;
  int group_id = 0;
  MissionModel::Objective objective = MissionModel::Objective::NONE;  // unlocks the entry
  int objective_value = 0;
  MissionModel::Objective view_objective = MissionModel::Objective::NONE;  // lets the entry pop up as an offer
  int view_objective_value = 0;
  int is_banner = 0;
  int banner_type = 0;
  int is_sale = 0;
  int label = 0;
  int order = 0;
  int buy_type = 0;  // 1: for red diamonds; otherwise through the platform's store

  void setdata(const Json& json) override;
  Ref<InAppProviderModel> inappProviderModel() const;
  Ref<ShopInAppProductModel> shopInAppProductModel() const;
  /// NONE when the product is missing.
  InAppProductType productType() const;

  bool isLimited() const;
  bool isAvailable() const;
  /// Whether the player has bought as many as the limit allows.
  bool isSoldOut() const;
  /// Whether the shop lists it.
  bool isView() const;
  /// Whether it may pop up unasked, which it does until it has been seen or bought once.
  bool isInducePopup() const;
  /// 0 when the offer has no end to count down to.
  int64_t getEndTime() const;

  // A group is the entries of one shop with the same positive `group_id`, by `order`. An entry outside any group is
  // its own first and last, and has no neighbours.
  // Nothing in the game calls these four.
  Ref<ShopInAppModel> getGroupPrevShopModel() const;
  Ref<ShopInAppModel> getGroupNextModel() const;
  Ref<ShopInAppModel> getGroupFirstShopModel() const;
  Ref<ShopInAppModel> getGroupLastShopModel() const;
  /// From 1; 0 outside any group.
  int getGroupIdx() const;

 private:
  // Filled on first use when found, and kept for the record's life: a new catalogue brings new records.
  mutable Ref<InAppProviderModel> _inappProviderModel;
  mutable Ref<ShopInAppProductModel> _shopInAppProductModel;
  mutable Ref<ShopInAppModel> _prevShopModel;
  mutable Ref<ShopInAppModel> _nextModel;
  mutable int groupIdx = -1;
};
