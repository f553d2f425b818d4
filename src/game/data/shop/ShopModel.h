/*
 * Declares the catalogue and player records of the token shop, the skin shop and the mileage
 * roulette. Catalogue rows describe what is offered and at what cost, while the player's rows hold
 * what is left or used and the time that goes with it. A token is itself a reward row, whereas a
 * skin offer is a sale window whose rewards lie in rows of their own.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/Bean.h"
#include "game/data/RewardRow.h"
#include "game/data/mission/MissionModel.h"
#include "game/data/shop/SaleWindow.h"
#include "game/reward/ResultItem.h"

struct ShopTokenModel : RewardRow {
  NAMED_MEMBER_ENUM(ShopTokenType, NONE, Arena, Friend, Guild, Diamond, Cash, Mileage, StarryCoast, SoulDungeon, Tower);
  NAMED_MEMBER_ENUM(ShopTypeBase, NONE, WorldMap1, WorldMap2, Guild, Friend, Cash);
  NAMED_MEMBER_ENUM(RefreshType, Always, Daily, Weekly, Monthly, Limited);

  ShopTokenType shopType = ShopTokenType::NONE;
  // Looked up together with shopType, so pass both when searching for a token.
  int id = 0;
  ResultItem::Target costType = ResultItem::Target::None;
  int64_t cost = 0;
  int buy_count = 0;  // allowed in one period
  RefreshType refreshType = RefreshType::Always;
  int group_id = 0;

  void setdata(const Json& json) override;
};

struct PlayerShopToken : Bean {
  static constexpr auto KEY = "player_shop_token";

  ShopTokenModel::ShopTokenType shopType = ShopTokenModel::ShopTokenType::NONE;
  int id = 0;
  int remain_count = 0;
  int64_t refresh_at = 0;
  // Set once, while the player's row is read; check it before use.
  Ref<ShopTokenModel> Model;  // empty when the tables lack the item

  void setdata(const Json& json) override;
};

struct ShopSkinItemModel : RewardRow {
  // Ties the row to the skin offer with this id; one offer can have several rows.
  int shop_id = 0;

  void setdata(const Json& json) override;
};

// The window is optional: is_active switches the offer on or off, and a window, if set, narrows it
// further.
struct ShopSkinModel : SaleWindow {
  NAMED_MEMBER_ENUM(ShopSkinTabType, NONE, Limited, HeroSkin, Costume);
  using SkinRefreshType = ShopTokenModel::RefreshType;

  int id = 0;
  ShopSkinTabType tabType = ShopSkinTabType::NONE;
  ResultItem::Target costType = ResultItem::Target::None;
  int64_t cost = 0;
  int buy_count = 0;
  // Starts as Limited, whereas a token starts as Always.
  SkinRefreshType refreshType = SkinRefreshType::Limited;
  int group_id = 0;
  std::string banner_key;
  int hero_id = 0;
  MissionModel::Objective view_objective = MissionModel::Objective::NONE;
  int view_objective_value = 0;
  int view_skin_id = 0;
  bool is_active = false;

  void setdata(const Json& json) override;
  RefList<ShopSkinItemModel> itemModelList() const;
  bool isAvailable() const;
  RefList<ResultItem> getRewardItemList() const;
  /// The first row that gives a costume or a hero's skin.
  Ref<ShopSkinItemModel> getSkinItemModel() const;
  /// Unlike other banners, these have a file for every supported language.
  std::string banner_link_global() const;
};

// Holds only the offer's number and, unlike PlayerShopToken, no reference to its model.
struct PlayerShopSkin : Bean {
  static constexpr auto KEY = "player_shop_skin";

  int shop_id = 0;
  int remain_count = 0;
  int64_t refresh_at = 0;
  bool is_view = false;

  void setdata(const Json& json) override;
};

struct ShopConstModel : Bean {
  int mileage_roulette_id = 0;
  int mileage_roulette_cost = 0;
  int mileage_roulette_limit = 0;

  void setdata(const Json& json) override;
};

struct MileageRouletteModel : RewardRow {
  int id = 0;
  int idx = 0;
  int weight = 0;

  void setdata(const Json& json) override;
};

struct PlayerShopMileageRoulette : Bean {
  static constexpr auto KEY = "player_shop_mileage_roulette";

  // Counts up, unlike the remain_count of the shop records, which holds what is left.
  int count = 0;  // spins used in this period
  int64_t refresh_at = 0;

  void setdata(const Json& json) override;
};
